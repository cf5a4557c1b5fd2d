// The peer engine's frame of the same work as BM_EngineFrameWithoutCoroutines/10000, in the
// same run as ours; skipped when the peer is not installed.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "ChildProcess.h"

namespace {

// The peer on PATH, or where WENDMOOR_PEER names it.
std::string PeerProgram() {
    if (const char* named = std::getenv("WENDMOOR_PEER"); named && *named) return named;
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const auto candidate = std::filesystem::path(folder) / "godot3-server";
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// The figure after `name ` in the peer's output line, or -1.
double PeerFigure(const std::string& output, const std::string& name) {
    const size_t at = output.rfind(name + " ");
    return at == std::string::npos ? -1 : std::strtod(output.c_str() + at + name.size() + 1, nullptr);
}

void BM_PeerEngineFrame(benchmark::State& state) {
    const std::string peer = PeerProgram();
    if (peer.empty()) return state.SkipWithError("the peer (godot3-server) is not installed");
    double nsPerObject = 0;
    for (auto _ : state) {
        const ChildProcess run =
            ChildProcess::Run({peer, "--path", WENDMOOR_PEER_DIR, "--fixed-fps", "60", "--disable-render-loop"});
        const double frameUs = PeerFigure(run.output, "frame_us");
        nsPerObject = PeerFigure(run.output, "ns_per_object");
        if (!run.ok() || frameUs <= 0 || nsPerObject <= 0) return state.SkipWithError("the peer printed no figures");
        state.SetIterationTime(frameUs * 1e-6);
    }
    state.counters["seconds_per_object"] = nsPerObject * 1e-9;
}

BENCHMARK(BM_PeerEngineFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
