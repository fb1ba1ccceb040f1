#include "JwwGaibu.h"
