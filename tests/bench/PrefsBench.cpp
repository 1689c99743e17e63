/*
 * Times the preference store's operations one by one: reading an int under a fixed key, reading
 * one under a key built on each pass, setting an int, and committing after twenty writes. Each
 * benchmark makes its own store ahead of its loop, so opening and filling it stay out of the
 * timing.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/ProgressKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen {
namespace {

// A store in a fresh temporary folder holding about as many keys as a seasoned player has.
class BenchStore {
public:
    BenchStore() {
        store = PrefsStore::open(folder.path(), diagnostics);
        for (int i = 0; i < 80; ++i) store->setInt("Key" + std::to_string(i), i);
        store->setInt(keys::Cash, 1200);
        store->commit();
    }
    // Declared before the store and so destroyed after it: the store closes while its folder still
    // exists.
    ScratchFolder folder;
    std::ostringstream diagnostics;
    std::unique_ptr<PrefsStore> store;
};

void StoreGetIntHit(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.store->getInt(keys::Cash));
}
BENCHMARK(StoreGetIntHit);

void StoreGetIntNumberedKey(benchmark::State& state) {
    BenchStore bench;
    bench.store->setInt(busStatusKey(3), 1);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store->getInt(busStatusKey(3)));
}
BENCHMARK(StoreGetIntNumberedKey);

void StoreSetInt(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) bench.store->setInt(keys::Cash, ++value);
}
BENCHMARK(StoreSetInt);

void StoreCommitTwentyWrites(benchmark::State& state) {
    BenchStore bench;
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) keys.push_back("Key" + std::to_string(i * 4));
    int value = 0;
    for (auto _ : state) {
        // A new value on each pass, so that no write repeats what its key already holds.
        ++value;
        for (const std::string& key : keys) bench.store->setInt(key, value);
        bench.store->commit();
    }
}
BENCHMARK(StoreCommitTwentyWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fen
