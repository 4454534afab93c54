// Answers the lower floor's own call.
#pragma once

struct LocalAnswer {
    TAMBORLY_METHODS(bindMethod<&LocalAnswer::Local>("Local"))
};
