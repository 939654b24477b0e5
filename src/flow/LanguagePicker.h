// The language row of the pause popup: the current language's name between a previous and a
// next control, which step through the languages the game has tables for.
#pragma once

#include "platform/core/Component.h"

class Text;

class LanguagePicker : public Component {
public:
    Text* tName = nullptr;  // the current language, as its speakers write it

    void Previous() { Step(-1); }
    void Next() { Step(+1); }

protected:
    void OnEnable() override { ShowName(); }

private:
    void Step(int by);
    void ShowName();
};
