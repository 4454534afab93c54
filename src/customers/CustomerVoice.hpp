// CustomerVoice.hpp - which line a customer says, and when: the murmur on arrival, the line
// that names its whole order, the grunt for a served cup or burger, the reaction to the speed
// of service, and the complaint on leaving unserved. Each choice is a voice operation of the
// sound manager, which plays the recording for the customer's voice number (0 the lady, 1
// anyone else). Random choices come from the game's generator.
#pragma once

#include "audio/SoundManager.hpp"
#include "platform/random.hpp"

#include <span>
#include <string>
#include <string_view>

namespace tamborly::voice {

using Line = void (SoundManager::*)(int voiceNumber);

Line arrivalMurmur(platform::Random& random);
// The line naming every kind of the order (one to three kind names, in any order); nullptr
// for an order no line names.
Line orderAnnouncement(std::span<const std::string> kinds);
// nullptr for kinds served in silence (fries, hot dogs).
Line servedItem(std::string_view kind);
// By the patience left when the order is complete; nullptr in the bands that say nothing.
// More than half left earns the praise, a full bar included.
Line serviceReaction(float patience, platform::Random& random);
Line leavingUnserved(platform::Random& random);

// Says `line` through the sound manager; nothing when either is missing.
void say(Line line, int voiceNumber);

}  // namespace tamborly::voice
