#include "number_theory.h"
