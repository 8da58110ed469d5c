#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/word_under_test.h"

namespace engine {

// The providers a test runs against to show that the engine does the same
// with either.
inline const auto kBothProviders = ::testing::Values(Provider::InProcess, Provider::Wordhost);

// The provider of such a test: its parameter, or the first part of it.
inline Provider providerOf(Provider provider) { return provider; }
template <class Case>
Provider providerOf(const std::tuple<Provider, Case>& param) {
  return std::get<0>(param);
}

// `Fixture`, made with the provider of the parameter `Param`: the provider
// alone, or the provider and a case of the test's own.
template <class Fixture, class Param = Provider>
class BothWays : public Fixture, public ::testing::WithParamInterface<Param> {
 protected:
  BothWays() : Fixture(providerOf(BothWays::GetParam())) {}
  // The test's own case.
  static const auto& testCase() { return std::get<1>(BothWays::GetParam()); }
};

// Names a test after its provider, and after its case when it has one.
struct ProviderName {
  std::string operator()(const ::testing::TestParamInfo<Provider>& info) const {
    return ::testing::PrintToString(info.param);
  }
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<std::tuple<Provider, Case>>& info) const {
    return ::testing::PrintToString(std::get<0>(info.param)) + '_' + std::get<1>(info.param).name;
  }
};

}  // namespace engine
