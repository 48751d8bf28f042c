#pragma once

#include <memory>

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

// The visit a visit is compared with (risk, programme and job-role changes, the previous
// visit's date): the latest visit of the same employee, company and exam type dated before
// it, and on the same date the one with the lower key. nullptr when there is none, or when
// the visits cannot be read (logged).
std::unique_ptr<records::TR_Visita> VisitaDiConfronto(records::TR_Visita &visita);

} // namespace vorkan::documents
