/*
 * Lets the user put the medical-visit sections in order through a one-column grid. Carica turns
 * stored positions into labelled rows, and I_ConfermaClick turns the rows back into positions. A
 * row holds nothing but its label, so etichetta and sezioneDi must stay exact inverses for the
 * same m_variante, or a confirmed row would lose its section.
 */
#include "forms/registry/f_schedevisitamedica.h"

#include "core/base/interruttori.h"
#include "core/identity/ricerche.h"
#include "records/company/stampeopzioni.h"
#include "services/modellogriglia.h"

namespace vorkan::forms {

namespace {

using S = records::TR_Tabsheet_Visita_Medica;

constexpr int kDatiGenerali = 0;
constexpr int kAnamnesiPatologica = 9;
constexpr int kProgramma = 10;
constexpr int kAnamnesiFamiliare = 11;
constexpr int kDiagnosi = 12;

const QString kEtichettaDatiGenerali = u"idonetà-valutazioni conclusive"_qs;
const QString kRemota = u"anamnesi_patologica_remota"_qs;

QString etichetta(int sezione, bool variante)
{
    // Section 0 has a label of its own instead of one built from its key, which is why sezioneDi
    // tests it first and starts its loop at 1.
    if (sezione == kDatiGenerali)
        return kEtichettaDatiGenerali;
    // In the variant, section 9 takes the kRemota key, shown as "anamnesi patologica remota".
    const QString chiave = sezione == kAnamnesiPatologica && variante ? kRemota
                                                                      : QString::fromUtf16(S::Chiavi[sezione]);
    return QString(chiave).replace(u'_', u' ');
}

// The section a row's label stands for; -1 for an empty or unknown one.
int sezioneDi(const QString &testo, bool variante)
{
    if (testo == kEtichettaDatiGenerali)
        return kDatiGenerali;
    const QString chiave = QString(testo).replace(u' ', u'_');
    if (variante && chiave == kRemota)
        return kAnamnesiPatologica;
    for (int s = 1; s < S::NumeroSezioni; ++s) {
        if (chiave != QString::fromUtf16(S::Chiavi[s]))
            continue;
        // Section 11 has a row only in the variant.
        if (s == kAnamnesiFamiliare && !variante)
            return -1;
        // In the variant this section is known by kRemota, matched above, so its plain key stands
        // for nothing.
        if (s == kAnamnesiPatologica && variante)
            return -1;
        return s;
    }
    return -1;
}

} // namespace

TF_SchedeVisitaMedica::TF_SchedeVisitaMedica(int contesto, core::Database *db, QWidget *parent)
    : ListaOrdinabile(parent, u"ASG_Vac_Scad"_qs, {u"Scheda"_qs})
    , m_schede(contesto == 2 ? std::make_unique<records::TR_Tabsheet_Visita_Medica_Periodica>(db)
                             : std::make_unique<S>(db))
    , m_variante(core::IsClienteOttavioBrenzi())
{
    setObjectName(u"F_SchedeVisitaMedica"_qs);
    setWindowTitle(u"Schede visita medica"_qs);
}

// Defined here because the header only forward-declares the record class, and unique_ptr needs the
// complete type to delete it.
TF_SchedeVisitaMedica::~TF_SchedeVisitaMedica() = default;

bool TF_SchedeVisitaMedica::Carica()
{
    // A false result with an empty error text is not a failure; the grid is then filled from the
    // positions at hand.
    if (!m_schede->Carica() && !m_schede->GetUltimoErrore().isEmpty()) {
        MostraErroreLettura(m_schede->GetUltimoErrore());
        return false;
    }
    // Twelve sections are written below, thirteen in the variant, so at least one row stays blank.
    const int righe = m_variante ? 14 : 13;
    Modello->Svuota();
    for (int r = 0; r < righe; ++r)
        (void)Modello->AggiungiRiga();
    const auto scrivi = [&](int sezione) {
        const int posizione = m_schede->GetPosizione(sezione);
        if (posizione >= 1 && posizione <= righe)
            Modello->ImpostaTesto(posizione - 1, 0, etichetta(sezione, m_variante));
    };
    for (int s = 0; s <= 8; ++s)
        scrivi(s);
    scrivi(kProgramma);
    scrivi(kDiagnosi);
    scrivi(kAnamnesiPatologica);
    if (m_variante) {
        // Position 0 means the section has no place yet; it gets the last row, 14.
        if (m_schede->GetPosizione(kAnamnesiFamiliare) == 0)
            m_schede->SetPosizione(kAnamnesiFamiliare, righe);
        scrivi(kAnamnesiFamiliare);
    }
    return true;
}

void TF_SchedeVisitaMedica::I_ConfermaClick()
{
    for (int r = 0; r < Modello->rowCount(); ++r) {
        // A blank row gives -1 and is skipped but still counts: with row 3 blank, the section in
        // row 4 takes position 5.
        const int sezione = sezioneDi(Modello->Testo(r, 0), m_variante);
        if (sezione >= 0)
            m_schede->SetPosizione(sezione, r + 1);
    }
    if (!m_schede->Salva()) {
        MostraErroreMemorizzazione(m_schede->GetUltimoErrore());
        return;
    }
    accept();
}

bool ApriSchedeVisitaMedica(int contesto, core::Database *db, QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi(db))
        return false;
    TF_SchedeVisitaMedica finestra(contesto, db, parent);
    if (!finestra.Carica())
        return false;
    return finestra.exec() == QDialog::Accepted;
}

} // namespace vorkan::forms
