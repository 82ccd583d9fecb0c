/*
 * Runs numbered jobs in forked child processes and reports their outputs in job order. Each child
 * sends its result through a pipe; the parent polls the read ends, gathers the bytes and, at end
 * of file, reaps the child and decodes them. Finished outputs wait in a map until their turn
 * comes. A job whose pipe or fork fails gets an error output in the same map, so it does not hold
 * up the jobs after it.
 */
#include "src/tools/WorkerPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>

namespace LevelTools {

namespace {

struct Running {
    int job = 0;
    pid_t pid = -1;
    int fd = -1;
    std::string bytes;
};

// A pipe may take only part of a long text in one call, so each round goes on from where the last
// write ended.
void WriteAll(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += std::size_t(n);
    }
}

// Call only after the pipe's end of file: an earlier wait could block on a child that is itself
// blocked writing to a full pipe. The first byte is the success flag, the rest the text: "1done"
// gives ok and "done", while a clean exit with no bytes counts as no report.
WorkerOutput Finish(Running& r) {
    int status = 0;
    while (::waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
    }
    WorkerOutput out;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !r.bytes.empty()) {
        out.ok = r.bytes[0] == '1';
        out.text = r.bytes.substr(1);
    } else if (WIFSIGNALED(status)) {
        out.text = std::string("the worker died (") + strsignal(WTERMSIG(status)) + ")";
    } else {
        out.text = "the worker ended without a report (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    }
    return out;
}

}  // namespace

void RunInWorkers(int count, int jobs, const std::function<WorkerOutput(int)>& work,
                  const std::function<void(int, const WorkerOutput&)>& report) {
    if (jobs <= 1) {
        for (int i = 0; i < count; ++i) report(i, work(i));
        return;
    }
    std::map<int, WorkerOutput> done;
    std::vector<Running> running;
    int next = 0, reported = 0;
    while (reported < count) {
        while (next < count && int(running.size()) < jobs) {
            int fds[2];
            if (::pipe(fds) != 0) {
                done[next++] = {false, std::string("no pipe for a worker: ") + std::strerror(errno)};
                continue;
            }
            // The child gets a copy of whatever is still buffered and would print it a second
            // time.
            std::fflush(stdout);
            std::fflush(stderr);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(fds[0]);
                WorkerOutput out = work(next);
                WriteAll(fds[1], (out.ok ? "1" : "0") + out.text);
                ::close(fds[1]);
                std::fflush(stdout);
                ::_exit(0);  // no exit handlers: they belong to the parent
            }
            ::close(fds[1]);
            if (pid < 0) {
                ::close(fds[0]);
                done[next++] = {false, std::string("no worker process: ") + std::strerror(errno)};
                continue;
            }
            running.push_back({next++, pid, fds[0], {}});
        }
        if (!running.empty()) {
            std::vector<pollfd> polls;
            for (const Running& r : running) polls.push_back({r.fd, POLLIN, 0});
            if (::poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
            // Goes backwards so that erasing entry k moves only entries already visited, and
            // polls[k] still matches running[k].
            for (std::size_t k = running.size(); k-- > 0;) {
                if (!(polls[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buffer[4096];
                const ssize_t n = ::read(running[k].fd, buffer, sizeof buffer);
                if (n > 0) {
                    running[k].bytes.append(buffer, std::size_t(n));
                } else if (n == 0 || errno != EINTR) {
                    ::close(running[k].fd);
                    done[running[k].job] = Finish(running[k]);
                    running.erase(running.begin() + std::ptrdiff_t(k));
                }
            }
        }
        // If job 2 ends first, its output stays here until jobs 0 and 1 have been reported.
        while (reported < count && done.count(reported)) {
            report(reported, done[reported]);
            done.erase(reported++);
        }
    }
}

}  // namespace LevelTools
