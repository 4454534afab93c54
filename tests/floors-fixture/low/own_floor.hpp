// Includes of the file's own floor are allowed.
#pragma once
