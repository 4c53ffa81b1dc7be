// The whole game on an engine of its own: outside services installed, and the start scene loading.
#pragma once

#include "app/services/settings.h"
#include "engine/engine.h"

namespace orbit {

class Game {
 public:
  Game(const Settings& settings, EngineOptions options);

  Engine& GetEngine() { return m_Engine; }

 private:
  Engine m_Engine;
  // Ends before the engine, whose last save of the stored settings has no window left to open.
  Owner m_Windows;
};

}  // namespace orbit
