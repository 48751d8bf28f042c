#pragma once

#include <QString>

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::reports {

// The practice header and the company doctor's signature of the Word reports.
struct FirmaRelazione {
    QString nomeDottore; // the header name, "Dr. " before it on a one-doctor installation
    QString specializzazione;
    QString secondaRiga;
    QString nomeMedico; // the company doctor's name, which chooses the signature picture
    QString firma;      // "Dr.ssa " or "Dr. " by the doctor's sex, then the name
};

FirmaRelazione GetFirmaRelazione(records::TR_Azienda &azienda);

} // namespace vorkan::reports
