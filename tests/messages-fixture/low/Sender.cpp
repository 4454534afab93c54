// Sends its floor's three messages, and one by a literal name (a fault).
#include "low/Messages.hpp"

void sendAll(Engine& engine) {
    engine.broadcast(messages::low::Announced);
    engine.broadcast(messages::low::Local);
    engine.broadcast(messages::low::Ping);
    engine.broadcast("Unlisted");
}
