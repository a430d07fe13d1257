// An engine module's detail headers are its own.
#include "engine/content/detail/field_reader.hpp"
