#pragma once

// The DIA Reader drug-test exchange of the visit window: the report header and the program's
// start, the import of the newest export into the substance grid with the copies filed in
// the employee's documents, and the stored pictures shown again with the visit.

#include "instruments/droghe/filediareader.h"

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// I_EspDIAReader: the employee's name on the clipboard, "EditReportForm.ini" of
// DIA_PATH_EXPORT given the doctor, the company and the town, DIA_PATH_INSTALL started.
void EsportaDIAReader(forms::TF_Visita &finestra);
// I_ImpDIAReader and the click on I_DIAReader.
void ImportaDIAReader(forms::TF_Visita &finestra);
// The showing of a visit with GES_DIA_READER: the cassette and analyte pictures of the
// export copied for the visit's day.
void MostraImmaginiDIAReader(forms::TF_Visita &finestra);

} // namespace vorkan::instruments
