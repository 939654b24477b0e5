// A component that writes every handler call into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Lines since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

protected:
    void Awake() override { journal_.Add(name_ + " Awake"); }
    void OnEnable() override { journal_.Add(name_ + " OnEnable"); }
    void Start() override { journal_.Add(name_ + " Start"); }
    void Update() override { journal_.Add(name_ + " Update"); }
    void OnDisable() override { journal_.Add(name_ + " OnDisable"); }
    void OnDestroy() override { journal_.Add(name_ + " OnDestroy"); }

    Journal& journal_;
    std::string name_;
};

using Lines = std::vector<std::string>;
