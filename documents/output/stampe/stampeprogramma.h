#pragma once

#include "documents/output/stampe/stampadocumento.h"
#include "forms/registry/stampaniosh.h"
#include "forms/visit/stampamodulivisita.h"
#include "instruments/titmus/stampatitmus.h"

namespace vorkan::core {
class TF_NewEditorRTF;
}

namespace vorkan::documents {

// The print the dispatcher ends in, given what the kind's step loaded: the fitness-certificate options
// window (kind 8), the employee list (kind 77), the organisation chart (17),
// the employees' privacy notice (112), the grid health report (45, once the reports
// install its steps), the template prints of the medical records
// and fitness certificates (37, 38, 42, 43, 44, 66, 72, 74, 103, 114, 118), of the exam
// rows (19, 20, 29, 30, 35, 36, 55, 63, 67, 69, 70, 80, 81, 83, 86, 87, 95), of the
// occupational-disease certificate and report (28, 33), of the visit's letters and
// notices (18, 21, 22, 54, 57, 71, 73, 75, 82, 89, 117) and of the generic visit documents (90 to 93,
// 97 to 99, 101, 102, 108 to 111) and the company's letters, notices and protocols (6, 48 to
// 53, 56, 61, 68, 78), the short health report (47), the delivery and receipt forms of a
// period (59, 113), the template invoice (85, once billing is installed), the inspection
// report (60), the health-determinants report (96, once the reports install it), and the
// company's multiple fitness certificates (31), medical records (32) and front pages (62)
// and those on templates (39, 40, 65, 88, 115) with the multiple privacy notice (94), and
// the exam batches (104 to 107).
// Only kinds 5, 84 and 116 have no print here: their route is "none", so the dispatcher
// does nothing for them.
void StampaDatiCaricati(const DatiStampa &dati);

// Whether the print of the kind's route is there: the grid health report, the
// health-determinants report and the invoices only once their steps are installed.
bool StampaDisponibile(int tipo);

// The exam-module windows' prints (spine 67 and 95, upper limbs 70, vision test 55,
// musculoskeletal questionnaire 87) on their templates.
class StampaModuliVisitaModelli final : public forms::StampaModuliVisita
{
public:
    core::Esito StampaModulo(const forms::RichiestaStampaModulo &richiesta) override;
};

// The NIOSH window's print (kind 84) on its template.
class StampaNioshModello final : public forms::StampaNioshDocumento
{
public:
    void Stampa(forms::RichiestaNiosh &richiesta) override;
};

// The Titmus window's print (kind 19) on its template.
class StampaTitmusModello final : public instruments::StampaTitmus
{
public:
    void Stampa(QWidget *finestra, records::TR_Vis_Titmus &record, const QString &noteVisita, const QDate &data,
                int dipendente) override;
};

// A print-option window of the route: it receives the company's code and, when the route
// says so, the department's, the employee's and the visit's, and is shown modally. It
// composes, generates and saves the document itself.
void ApriFinestraStampa(core::TF_NewEditorRTF &finestra, const DatiStampa &dati);

} // namespace vorkan::documents
