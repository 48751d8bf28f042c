#include "records/employee_visit/vis_normopatologie.h"
