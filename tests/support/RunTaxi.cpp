/*
 * Starts the binary with its three standard streams on pipes, then serves them from one poll loop
 * until stdout and stderr have both ended, and only then reaps the child. Both outputs are read in
 * the same loop because draining one to its end first could leave the child stuck on the other,
 * full one.
 */
#include "support/RunTaxi.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

extern char** environ;

// The tab is part of the prefix, so kind "sound" doesn't match a line starting "sounds". Lines are
// returned whole, kind included.
std::vector<std::string> TaxiRun::records(const std::string& kind) const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(kind + "\t", 0) == 0) lines.push_back(line);
    return lines;
}

long writeToPipe(int fd, const char* data, size_t size) {
    // SIGPIPE is blocked for the write only, and a pending one taken back, so the child processes
    // spawned later still start with the default disposition and an empty mask.
    sigset_t pipeSignal, before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    ssize_t w = write(fd, data, size);
    // Saved because the signal calls below may change errno, which the caller reads.
    int error = errno;
    // A reader that goes during the write raises SIGPIPE even when part of it went through.
    timespec now{};
    // The zero timeout makes this a check, not a wait. It must come before the mask is restored,
    // or a pending SIGPIPE would be delivered then.
    while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return long(w);
}

TaxiRun runTaxi(const std::vector<std::string>& args, const std::string& input,
                const std::vector<std::string>& env) {
    int inPipe[2], outPipe[2], errPipe[2];
    if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe)) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    // Runs after the dup2 actions, in the order added. A child that kept its copy of inPipe[1]
    // would never see the end of its own stdin.
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> all = {TAXI_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers go into the strings of `all`, which must not change until the spawn is done.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The added variables first: where a name is there twice, the first one counts.
    std::vector<std::string> extra = env;
    std::vector<char*> envp;
    for (auto& e : extra) envp.push_back(e.data());
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, TAXI_BINARY, &actions, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("can't start " TAXI_BINARY);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends: while it held outPipe[1] or errPipe[1], the reads below
    // would never reach end of file.
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);

    TaxiRun run;
    size_t written = 0;
    int inFd = inPipe[1];
    // Closing at once gives the child an immediate end of file.
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    }
    bool outOpen = true, errOpen = true;
    char buf[65536];
    while (outOpen || errOpen) {
        pollfd fds[3];
        int n = 0;
        if (outOpen) fds[n++] = {outPipe[0], POLLIN, 0};
        if (errOpen) fds[n++] = {errPipe[0], POLLIN, 0};
        if (inFd >= 0) fds[n++] = {inFd, POLLOUT, 0};
        if (poll(fds, nfds_t(n), -1) < 0) break;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == inFd) {
                long w = writeToPipe(inFd, input.data() + written, input.size() - written);
                if (w > 0) written += size_t(w);
                // A failed write, such as EPIPE from a child that has exited, just drops the
                // remaining input.
                if (w < 0 || written == input.size()) {
                    close(inFd);
                    inFd = -1;
                }
                continue;
            }
            ssize_t r = read(fds[i].fd, buf, sizeof buf);
            bool isOut = fds[i].fd == outPipe[0];
            // A hang-up also wakes poll, and the read then returns 0, which ends this stream.
            if (r <= 0) {
                (isOut ? outOpen : errOpen) = false;
                continue;
            }
            (isOut ? run.out : run.err).append(buf, size_t(r));
        }
    }
    if (inFd >= 0) close(inFd);
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // For example, a child ended by SIGKILL (9) gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}
