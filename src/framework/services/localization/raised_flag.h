#pragma once

#include <utility>

/// Holds a flag up for as long as it lives, also if a listener throws.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag(flag), before(std::exchange(flag, true)) {}
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag = before; }

private:
    bool& flag;
    bool before;
};
