#include "records/employee_visit/vis_radion.h"
