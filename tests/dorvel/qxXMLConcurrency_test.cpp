// Documents of different threads share nothing but the session's input
// counter: conversions in parallel give the same texts as alone.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "qxBrokerMap.h"
#include "qxUserTextList.h"

namespace {

TEST(qxXMLConcurrency, ConversionsInParallelThreads) {
  qxBrokerMap source;
  // The expected text comes from a single-threaded conversion, so any difference in a thread's
  // output counts against that thread.
  for (uint32_t id = 1; id <= 50; ++id) source.SetBrokerIDAndName(qxBrokerMap::BrokerID(id), "B" + std::to_string(id));
  std::string expected;
  ASSERT_TRUE(source.ConvertToXML(expected, "").IsOK());

  std::vector<std::thread> threads;
  // One counter per thread, each written only by its own thread, so no lock is needed; the joins
  // make the counts visible to the check.
  std::vector<int> failures(4, 0);
  for (size_t t = 0; t < failures.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        qxBrokerMap map;
        std::string again;
        // A failed parse, a failed write or a text that differs from the single-threaded one each
        // count as one failure for the iteration.
        if (!map.ConvertFromXML(expected, "").IsOK() || !map.ConvertToXML(again, "").IsOK() || again != expected) {
          ++failures[t];
        }
        // A second class's writer runs in every thread at the same time; only its success is
        // checked.
        qxUserTextList texts;
        texts.AddUserTextEntry("thread " + std::to_string(t));
        std::string xml;
        if (!texts.ConvertToXML(xml, "").IsOK()) ++failures[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
