// The upper floor answers the event (allowed) and the call Ping (the fault).
#pragma once

struct Receiver {
    TAMBORLY_METHODS(bindMethod<&Receiver::Announced>("Announced"), bindMethod<&Receiver::Ping>("Ping"))
};
