/*
 * Forks a child for each job and gathers the texts the children write to their pipes, storing each
 * under its job's index. The parent starts children until the worker limit is reached, then polls
 * the pipes; a child that ends frees a place for the next job. When a pipe or fork fails, the job
 * is tried again after the running children have been polled; with none running it gets an empty
 * text.
 */
#include "src/tools/solve/ForkPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <thread>

namespace solve {

namespace {

struct Child {
    pid_t pid = -1;
    int index = 0;
    std::string text;
};

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += std::size_t(n);
    }
}

}  // namespace

ForkPool::ForkPool(int workers) : _workers(workers) {
    // hardware_concurrency() may return 0 when the number is unknown; one worker is used then.
    if (_workers < 1) _workers = int(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<std::string> ForkPool::Run(int count, const std::function<std::string(int)>& job,
                                       const std::function<void(int)>& prepare) const {
    // Without the max, a negative count would turn into a huge size.
    std::vector<std::string> results(std::size_t(std::max(count, 0)));
    std::map<int, Child> running;  // by the read end of its pipe
    int next = 0;
    std::fflush(nullptr);  // nothing buffered may be written twice
    while (next < count || !running.empty()) {
        while (next < count && int(running.size()) < _workers) {
            if (prepare) prepare(next);
            // Flushed for each fork, since prepare may have printed something.
            std::fflush(nullptr);
            int fds[2];
            if (::pipe(fds) != 0) break;
            pid_t pid = ::fork();
            if (pid == 0) {
                ::close(fds[0]);
                std::string text = job(next);
                WriteAll(fds[1], text);
                ::close(fds[1]);
                std::fflush(nullptr);
                ::_exit(0);  // no destructors: the parent still owns everything the child copied
            }
            ::close(fds[1]);
            if (pid < 0) {
                ::close(fds[0]);
                // next has not moved, so the same job comes round again, and prepare runs for it
                // once more.
                break;
            }
            running[fds[0]] = Child{pid, next, {}};
            ++next;
        }
        if (running.empty()) {
            // fork() failed with nothing running: the job cannot be run at all.
            results[std::size_t(next)] = std::string();
            ++next;
            continue;
        }
        std::vector<pollfd> polls;
        for (const auto& [fd, child] : running) polls.push_back({fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
        for (const pollfd& p : polls) {
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Child& child = running[p.fd];
            char buffer[8192];
            ssize_t n = ::read(p.fd, buffer, sizeof buffer);
            if (n > 0) {
                child.text.append(buffer, std::size_t(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            ::close(p.fd);
            int status = 0;
            // The wait reaps the child; its status is not used, and the text received so far
            // becomes the result.
            while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
            }
            results[std::size_t(child.index)] = std::move(child.text);
            // Must happen before the next pipe() call, which may hand out the same descriptor
            // number, the key of this map.
            running.erase(p.fd);
        }
    }
    return results;
}

}  // namespace solve
