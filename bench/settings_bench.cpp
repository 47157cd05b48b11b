// The cost of one load and one save of the canonical settings file, each beside the bare system
// calls it cannot do without. A load needs open, read and close. A save replaces the file so that a
// crash leaves either the old or the new content: a new file in the same folder is created,
// written, synced and closed, renamed over the old one, and the folder is synced so that the rename
// lasts.
//
// Usage: settings_bench FOLDER [benchmark options]; the files are made in FOLDER.
#include "settings_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::string_view CanonicalText = "  16  64   1   8   2  32 128   4\r\nFALSE\r\n";

std::string folder;

std::string canonicalPath() {
    return folder + "/canonical.sav";
}

bool writeFile(const std::string& path, std::string_view content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written =
        ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    return ::close(fd) == 0 && written;
}

std::string readFile(const std::string& path) {
    std::string content;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return content;
    char buffer[256];
    for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, static_cast<std::size_t>(count));
    ::close(fd);
    return content;
}

void BM_LoadSettings(benchmark::State& state) {
    const std::string path = canonicalPath();
    SegmentMaskTable masks{};
    bool invert = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadSettings(path, masks, invert));
        benchmark::DoNotOptimize(masks);
    }
    if (masks != DefaultSegmentMask || invert)
        state.SkipWithError("the canonical file did not load as the default wiring");
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond)->MinTime(0.05);

void BM_BareRead(benchmark::State& state) {
    const std::string path = canonicalPath();
    char buffer[64];
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
        ::close(fd);
    }
}
BENCHMARK(BM_BareRead)->Unit(benchmark::kMicrosecond)->MinTime(0.05);

void BM_SaveSettings(benchmark::State& state) {
    const std::string path = folder + "/saved.sav";
    for (auto _ : state)
        SaveSettings(path, DefaultSegmentMask, false);
    if (readFile(path) != CanonicalText)
        state.SkipWithError("the save did not write the canonical file");
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond)->MinTime(0.1);

void BM_BareReplace(benchmark::State& state) {
    const std::string path = folder + "/bare.sav";
    const std::string temporary = folder + "/.bare.sav.tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        benchmark::DoNotOptimize(::write(fd, CanonicalText.data(), CanonicalText.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.c_str(), path.c_str());
        const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(directory);
        ::close(directory);
    }
    if (readFile(path) != CanonicalText)
        state.SkipWithError("the bare replacement did not write the file");
}
BENCHMARK(BM_BareReplace)->Unit(benchmark::kMicrosecond)->MinTime(0.1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_bench FOLDER [benchmark options]\n");
        return 2;
    }
    folder = argv[1];
    if (!writeFile(canonicalPath(), CanonicalText)) {
        std::fprintf(stderr, "settings_bench: cannot write in %s\n", folder.c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
