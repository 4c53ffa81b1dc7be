// What the entries to a feature do until the player's level has unlocked it.
#pragma once

#include "app/services/game_manager.h"
#include "ui/windows/speech_bubble.h"

namespace orbit {

// Defined in slot/view/content_lock.cpp, beside the player whose level it reads.
bool IsContentLocked(ContentUnlockType type);

// Names the level that unlocks it, in a bubble over `target`.
inline void ExplainContentLock(ContentUnlockType type, Node& target, SpeechBubbleType bubble) {
  SpeechBubble::Show(LocaleManager::Get("UI_DESC_12000", GameManager::GetContent(type)), target, bubble);
}

}  // namespace orbit
