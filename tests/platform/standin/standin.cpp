// A stand-in for the external programs in the process tests. It carries out
// its arguments as a list of actions, in order:
//   out TEXT      TEXT and "\n" on standard output
//   err TEXT      TEXT and "\n" on standard error
//   progress N    N lines "frame=I" each ended by "\r" alone, on standard error
//   raw HEX       the bytes given in hexadecimal on standard output, no line end
//   args ...      every following argument as "[ARG]" on its own line
//   env NAME      the value of the variable NAME and "\n"
//   pid           the process id and "\n"
//   wait WORD     reads standard input until WORD has arrived
//   echo          copies standard input lines to standard output until "end"
//   untilq        reads standard input until a "q" and exits with code 0
//   ignoreterm    ignores the terminate signal from here on
//   hang          sleeps for ever, ignoring standard input
//   sleep MS      sleeps MS milliseconds
//   crash         ends itself with a kill signal
//   exit N        exits with code N
//   cat FILE      the bytes of FILE on standard output
//   copyto FILE   copies FILE to the last argument, which is then no action
//                 (a renderer appends its output file there)
//   arrive DIR N  leaves a file named by its process id in DIR, then waits
//                 until DIR holds N entries (exit code 5 after 20 s): N runs
//                 pass only when all of them are running at once
//   fork FILE     starts a child that starts a grandchild; both keep the
//                 standard output and error open and sleep (60 s at most,
//                 so that a failed test leaves nothing for long); the
//                 process ids "STANDIN CHILD GRANDCHILD" arrive in FILE
//                 (renamed into place whole) before the next action
//   flood         writes filler on standard output without end (1 GB at most)
//   version       "ffmpeg version 9.9-standin" and "\n", as ffmpeg's
//                 "-version" begins
// When the variable QV_STANDIN_ACTIONS is set, its words are the actions and
// the arguments are ignored (it then stands in for a program whose
// arguments the caller builds).
// The end of the list exits with code 0.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Put(FILE *stream, const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

bool ReadUntil(const std::string &word)
{
    std::string seen;
    int c;
    while ((c = std::fgetc(stdin)) != EOF) {
        seen += char(c);
        if (seen.size() >= word.size() && seen.compare(seen.size() - word.size(), word.size(), word) == 0)
            return true;
    }
    return false;
}

int EntriesIn(const std::string &folder)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return -1;
    int count = 0;
    while (const dirent *entry = readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            ++count;
    closedir(dir);
    return count;
}

bool Arrive(const std::string &folder, int expected)
{
    const std::string mine = folder + "/" + std::to_string(getpid());
    const int fd = open(mine.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    close(fd);
    for (int waited = 0; waited < 20000; waited += 5) {
        if (EntriesIn(folder) >= expected)
            return true;
        usleep(5000);
    }
    return false;
}

// The child and grandchild of "fork": both sleep; the child writes the
// three ids. Returns in the stand-in only, once the ids are in the file.
bool Fork(const std::string &file)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            sleep(60);
            _exit(0);
        }
        const std::string ids = std::to_string(getppid()) + " " + std::to_string(getpid()) + " "
                                + std::to_string(grandchild) + "\n";
        const std::string partial = file + ".part";
        if (FILE *out = std::fopen(partial.c_str(), "w")) {
            std::fputs(ids.c_str(), out);
            std::fclose(out);
            std::rename(partial.c_str(), file.c_str());
        }
        sleep(60);
        _exit(0);
    }
    for (int waited = 0; waited < 20000; waited += 5) {
        if (access(file.c_str(), F_OK) == 0)
            return true;
        usleep(5000);
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    // The actions of the variable, as if they were the arguments.
    std::vector<std::string> words;
    std::vector<char *> replaced;
    if (const char *actions = std::getenv("QV_STANDIN_ACTIONS")) {
        std::string all = actions;
        size_t from = 0;
        while (from < all.size()) {
            const size_t space = all.find(' ', from);
            const size_t to = space == std::string::npos ? all.size() : space;
            if (to > from)
                words.push_back(all.substr(from, to - from));
            from = to + 1;
        }
        replaced.push_back(argv[0]);
        for (std::string &word : words)
            replaced.push_back(word.data());
        replaced.push_back(nullptr);
        argv = replaced.data();
        argc = int(replaced.size()) - 1;
    }
    int end = argc;
    for (int i = 1; i < end; ++i) {
        const std::string action = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (action == "out") {
            Put(stdout, value + "\n");
            ++i;
        } else if (action == "err") {
            Put(stderr, value + "\n");
            ++i;
        } else if (action == "progress") {
            for (int n = 1; n <= std::atoi(value.c_str()); ++n)
                Put(stderr, "frame=" + std::to_string(n) + "\r");
            ++i;
        } else if (action == "raw") {
            std::string bytes;
            for (size_t k = 0; k + 1 < value.size(); k += 2)
                bytes += char(std::strtol(value.substr(k, 2).c_str(), nullptr, 16));
            Put(stdout, bytes);
            ++i;
        } else if (action == "args") {
            for (++i; i < argc; ++i)
                Put(stdout, std::string("[") + argv[i] + "]\n");
        } else if (action == "env") {
            const char *found = std::getenv(value.c_str());
            Put(stdout, std::string(found ? found : "") + "\n");
            ++i;
        } else if (action == "pid") {
            Put(stdout, std::to_string(getpid()) + "\n");
        } else if (action == "wait") {
            if (!ReadUntil(value))
                return 2;
            ++i;
        } else if (action == "echo") {
            std::string line;
            int c;
            while ((c = std::fgetc(stdin)) != EOF) {
                if (c != '\n') {
                    line += char(c);
                    continue;
                }
                if (line == "end")
                    break;
                Put(stdout, line + "\n");
                line.clear();
            }
        } else if (action == "untilq") {
            return ReadUntil("q") ? 0 : 2;
        } else if (action == "ignoreterm") {
            std::signal(SIGTERM, SIG_IGN);
        } else if (action == "hang") {
            for (;;)
                pause();
        } else if (action == "sleep") {
            usleep(useconds_t(std::atoi(value.c_str())) * 1000);
            ++i;
        } else if (action == "crash") {
            std::raise(SIGKILL);
        } else if (action == "cat" || action == "copyto") {
            FILE *in = std::fopen(value.c_str(), "rb");
            if (!in)
                return 3;
            FILE *out = stdout;
            if (action == "copyto") {
                end = argc - 1;
                out = std::fopen(argv[argc - 1], "wb");
                if (!out)
                    return 4;
            }
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
                std::fwrite(buffer, 1, n, out);
            std::fclose(in);
            if (out == stdout)
                std::fflush(stdout);
            else
                std::fclose(out);
            ++i;
        } else if (action == "arrive") {
            if (i + 2 >= argc || !Arrive(value, std::atoi(argv[i + 2])))
                return 5;
            i += 2;
        } else if (action == "fork") {
            if (!Fork(value))
                return 6;
            ++i;
        } else if (action == "flood") {
            const std::string filler(64 * 1024, 'f');
            for (int n = 0; n < 16 * 1024; ++n)
                if (std::fwrite(filler.data(), 1, filler.size(), stdout) != filler.size())
                    return 7;
            std::fflush(stdout);
        } else if (action == "version") {
            Put(stdout, "ffmpeg version 9.9-standin\n");
        } else if (action == "exit") {
            return std::atoi(value.c_str());
        } else {
            Put(stderr, "standin: unknown action " + action + "\n");
            return 99;
        }
    }
    return 0;
}
