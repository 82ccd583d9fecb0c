// ForkPool: runs jobs in forked copies of this process, a bounded number at a time. Each
// child starts from the parent's state at the moment of the fork (a booted game, say),
// runs its job and sends back a text; results come back in job order, whatever order the
// children finish in.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace solve {

class ForkPool {
public:
    /// `workers` < 1: one per hardware thread.
    explicit ForkPool(int workers);
    int workers() const { return _workers; }

    /// Runs job(i) for i in [0, count) in children; a child that dies without answering
    /// gives an empty text. `prepare(i)`, when given, runs in this process right before job
    /// i is forked (to bring the state the children copy forward).
    std::vector<std::string> Run(int count, const std::function<std::string(int)>& job,
                                 const std::function<void(int)>& prepare = {}) const;

private:
    int _workers;
};

}  // namespace solve
