// A stand-in for ffmpeg in the probe tests. What it does comes from the
// environment:
//   QV_FAKE_MODE=hang     never ends (until it is killed)
//   QV_FAKE_MODE=policy   prints the refusal of a blocked program and exits 1
//   QV_FAKE_MODE=silent   prints nothing and exits 0
//   QV_FAKE_MODE=text     prints QV_FAKE_TEXT (QV_FAKE_TEXT_FILTERS for "-filters",
//                         QV_FAKE_TEXT_MAP_CHANNEL for "-map_channel" when set)
// With QV_FAKE_ARGS set, it first appends its arguments to that file, one per
// line, each line ending in a NUL character before the line feed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

const char *Env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

void RecordArguments(int argc, char **argv)
{
    const char *path = Env("QV_FAKE_ARGS");
    if (!*path)
        return;
    if (std::FILE *f = std::fopen(path, "ab")) {
        for (int i = 1; i < argc; ++i) {
            std::fputs(argv[i], f);
            std::fputc('\0', f);
            std::fputc('\n', f);
        }
        std::fclose(f);
    }
}

} // namespace

int main(int argc, char **argv)
{
    RecordArguments(argc, argv);
    const std::string mode = Env("QV_FAKE_MODE");
    const std::string first = argc > 1 ? argv[1] : "";

    if (mode == "hang") {
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (mode == "policy") {
        std::fputs("This program is blocked by group policy. For more information, contact your system "
                   "administrator.\n",
                   stderr);
        return 1;
    }
    if (mode == "silent")
        return 0;

    const char *text = Env("QV_FAKE_TEXT");
    if (first == "-filters" && std::getenv("QV_FAKE_TEXT_FILTERS"))
        text = Env("QV_FAKE_TEXT_FILTERS");
    if (first == "-map_channel" && std::getenv("QV_FAKE_TEXT_MAP_CHANNEL"))
        text = Env("QV_FAKE_TEXT_MAP_CHANNEL");
    std::fputs(text, stderr);
    return 0;
}
