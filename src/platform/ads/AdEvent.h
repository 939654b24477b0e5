// An SDK event: handlers subscribed with +=, called in subscription order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class Args>
class AdEvent {
public:
    using Handler = std::function<void(const Args&)>;

    AdEvent& operator+=(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
        return *this;
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    // A handler may destroy the ad that owns this event (the game does on close), so the
    // handlers are copied first and nothing of *this is touched once they run.
    void Raise(const Args& args) const {
        const auto handlers = handlers_;
        for (const auto& h : handlers) h(args);
    }

private:
    std::vector<Handler> handlers_;
};
