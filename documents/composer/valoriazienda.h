#pragma once

#include <QString>

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class ContestoComposizione;

// The values the company bookmark lists share: the owner's header, the company's doctor
// and signature, the office and the town of issue.
struct ValoriAzienda {
    QString nomeDottore; // the owner's name, after "Dr. " with one doctor
    QString specializzazione;
    QString secondaRiga;
    QString medicoAzienda; // the company's doctor without title
    QString telefonoMedico; // the signing doctor's telephone; empty with one doctor
    QString firma; // "Dr. " or "Dr.ssa " and the company's doctor, title corrected
    QString indirizzoUfficio; // the office's street, a blank and its town when set
    QString comuneStampa; // the owner's town or the company's registered town
    QString oggi; // today, dd/mm/yyyy
};

// The shared values for the company; comuneDottore picks the owner's town as the town of issue.
ValoriAzienda GetValoriAzienda(records::TR_Azienda &azienda, bool comuneDottore, ContestoComposizione &contesto);

// The names of the company's active persons of that role, joined with ", ".
QString NomiPersoneAzienda(records::TR_Azienda &azienda, int tipo);

} // namespace vorkan::documents
