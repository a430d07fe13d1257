// The sound and advert folder has not declared the route folder.
#include "game/route/main_menu.hpp"
