// The quoted form of long names: its cost must grow linearly with the length, and ASCII text
// should take a few nanoseconds a byte.
#include <benchmark/benchmark.h>

#include <string>

#include "quote.h"

namespace {

std::string asciiName(std::size_t size) { return std::string(size, 'u'); }

// Latin, Cyrillic, CJK, an emoji, a control character and a broken sequence, repeated.
std::string mixedName(std::size_t size) {
  static const std::string kPiece = "order_\u00e9\u0436\u4e2d\U0001f600\t\xe2\x82-";
  std::string name;
  while (name.size() < size) name += kPiece;
  name.resize(size);
  return name;
}

void quoteText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(quote(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(static_cast<int64_t>(text.size()));
}

void BM_QuoteAscii(benchmark::State& state) {
  quoteText(state, asciiName(static_cast<std::size_t>(state.range(0))));
}

void BM_QuoteMixed(benchmark::State& state) {
  quoteText(state, mixedName(static_cast<std::size_t>(state.range(0))));
}

BENCHMARK(BM_QuoteAscii)->RangeMultiplier(4)->Range(2 << 10, 128 << 10)->Complexity(benchmark::oN);
BENCHMARK(BM_QuoteMixed)->RangeMultiplier(4)->Range(2 << 10, 128 << 10)->Complexity(benchmark::oN);

}  // namespace
