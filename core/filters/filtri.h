#pragma once

// Every search filter with its condition builder.
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/filters/filtri_visita.h"
