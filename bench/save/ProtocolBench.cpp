// The cost of framing a request: an item request of 100 equipment pieces (the largest the game builds
// after a good run) encoded into a frame, per piece, and against copying a buffer of the frame's size,
// the floor any encoding sits on ("ratio", timed alternately so that both see the same caches).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "src/save/ProtocolMessages.h"

namespace {

CReqItemPacket ItemRequest(int pieces) {
  CReqItemPacket request;
  request.m_strUserID("g-1234567890");
  request.m_nSoftVersion(2);
  request.m_strDeviceID("0123456789abcdef0123456789abcdef");
  request.m_strAccessToken("4242");
  request.m_nTransID = 77;
  request.m_nCoinAmount = 1500;
  for (int i = 0; i < pieces; ++i) {
    CEquipmentItem item;
    item.m_nUniqueID = "0123456789abcdef0123456789abcdef" + std::to_string(10000 + i);
    item.m_nEquipID = 10101 + static_cast<uint32_t>(i);
    item.m_nLevel = 1;
    item.m_nAmount = 1;
    request.arrayEquipItems.push_back(item);
  }
  return request;
}

void BM_FrameItemRequest(benchmark::State& state) {
  CReqItemPacket request = ItemRequest(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(request.buildPacket());
  state.counters["per_piece"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameToCopyRatio(benchmark::State& state) {
  CReqItemPacket request = ItemRequest(static_cast<int>(state.range(0)));
  const std::vector<uint8_t> frame = request.buildPacket();
  using Clock = std::chrono::steady_clock;
  Clock::duration framing{}, copying{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    std::vector<uint8_t> built = request.buildPacket();
    benchmark::DoNotOptimize(built.data());
    const auto t1 = Clock::now();
    std::vector<uint8_t> copy(frame.size());
    std::memcpy(copy.data(), frame.data(), frame.size());
    benchmark::DoNotOptimize(copy.data());
    const auto t2 = Clock::now();
    framing += t1 - t0;
    copying += t2 - t1;
  }
  state.counters["frame_bytes"] = static_cast<double>(frame.size());
  state.counters["ratio"] =
      std::chrono::duration<double>(framing).count() / std::chrono::duration<double>(copying).count();
}

}  // namespace

BENCHMARK(BM_FrameItemRequest)->Arg(100);
BENCHMARK(BM_FrameToCopyRatio)->Arg(100);
BENCHMARK_MAIN();
