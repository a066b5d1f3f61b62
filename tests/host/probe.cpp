// The probe component: records every lifecycle call it gets, for the host's lifecycle tests.
#include "probe.h"

#include "host/component_registry.h"
#include "host/engine.h"

std::vector<std::string>& Probe::journal() {
  static std::vector<std::string> j;
  return j;
}

void Probe::registerType() { host::ComponentRegistry::instance().add<Probe>("Probe", true); }

std::unique_ptr<host::Engine> Probe::freshEngine() {
  registerType();
  journal().clear();
  host::Engine::Options o;
  o.assets_dir = NIGHTWALL_TEST_DATA "/host";
  return std::make_unique<host::Engine>(o);
}

void Probe::fixedTick() {
  journal().push_back("tick " + label);
  if (ticks++ == spawn_at_tick) host::engine().instantiate("Pre/probe", {0, 0, 0});
  if (on_tick) on_tick(*this);
}
