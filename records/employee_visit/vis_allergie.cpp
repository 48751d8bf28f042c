#include "records/employee_visit/vis_allergie.h"
