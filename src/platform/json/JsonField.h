// A record's list of its JSON fields (`static auto JsonFields()`), which RecordJson.h reads and
// writes. Apart from it, so that a record's header needs no JSON library.
#pragma once

template <class Record, class T>
struct JsonField {
    const char* name;
    T Record::*member;
    // An empty list, or a count of nothing, is not written: the record reads as it did before
    // the member was added.
    bool onlyWhenAny = false;
};

template <class Record, class T>
constexpr JsonField<Record, T> Field(const char* name, T Record::*member) {
    return {name, member};
}

// A list member written only while it holds something, or a count only while it is above 0.
template <class Record, class T>
constexpr JsonField<Record, T> FieldIfAny(const char* name, T Record::*member) {
    return {name, member, true};
}
