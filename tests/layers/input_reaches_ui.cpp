// The input module sits below the UI.
#include "engine/ui/button.hpp"
