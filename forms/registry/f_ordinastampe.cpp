/*
 * Lets the user arrange the documents of one print context and keeps the result as a single text
 * of document kinds. The constructor picks the options record for the context, Carica reads it and
 * fills the grid, and I_ConfermaClick turns the rows back into text and saves that same record.
 * Carica has to succeed before the window is shown, as ApriOrdinaStampe sees to.
 */
#include "forms/registry/f_ordinastampe.h"

#include "core/identity/catalogodocumenti.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "services/modellogriglia.h"

namespace vorkan::forms {

namespace {

// The print-catalogue categories of the company's and of the visit's documents.
constexpr quint32 kCategoriaAzienda = 2;
constexpr quint32 kCategoriaVisita = 64;

} // namespace

TF_OrdinaStampe::TF_OrdinaStampe(int contesto, core::Database *db, QWidget *parent)
    : ListaOrdinabile(parent, u"ASG_Stampe"_qs, {u"Stampa"_qs, QString()})
    , m_contesto(contesto)
{
    setObjectName(u"F_OrdinaStampe"_qs);
    setWindowTitle(u"Ordinamento stampe "_qs + (contesto == 0 ? u"Azienda"_qs : u"Visita Medica"_qs));
    if (contesto == 0)
        m_opzioni = std::make_unique<records::TR_Stampe_Azienda_Ordine>(db);
    else
        m_opzioni = std::make_unique<records::TR_Stampe_Vis_Med_Ordine>(db);
}

// Defined here because the header only declares the options record, and the unique_ptr needs its
// full type to delete it.
TF_OrdinaStampe::~TF_OrdinaStampe() = default;

QString TF_OrdinaStampe::ordine() const
{
    // The cast holds because the constructor chose the record's class by the same test on
    // m_contesto; the tests must stay alike.
    if (m_contesto == 0)
        return static_cast<const records::TR_Stampe_Azienda_Ordine &>(*m_opzioni).GetAziendaOrdine();
    return static_cast<const records::TR_Stampe_Vis_Med_Ordine &>(*m_opzioni).GetVisitaMedicaOrdine();
}

void TF_OrdinaStampe::impostaOrdine(const QString &testo)
{
    if (m_contesto == 0)
        static_cast<records::TR_Stampe_Azienda_Ordine &>(*m_opzioni).SetAziendaOrdine(testo);
    else
        static_cast<records::TR_Stampe_Vis_Med_Ordine &>(*m_opzioni).SetVisitaMedicaOrdine(testo);
}

bool TF_OrdinaStampe::Carica()
{
    // False with an empty error text does not count as a failed read: the grid is then filled from
    // the order the record holds.
    if (!m_opzioni->Carica() && !m_opzioni->GetUltimoErrore().isEmpty()) {
        MostraErroreLettura(m_opzioni->GetUltimoErrore());
        return false;
    }
    QList<core::VoceTipoDocumento> offerti;
    core::ElencaTipiDocumento(m_contesto == 0 ? kCategoriaAzienda : kCategoriaVisita, offerti);
    Modello->Svuota();
    for (const core::VoceTipoDocumento &v : core::OrdinaTipiDocumento(offerti, ordine())) {
        const int r = Modello->AggiungiRiga();
        Modello->ImpostaTesto(r, 0, v.voce);
        Modello->ImpostaDato(r, 0, Qt::UserRole, v.tipo);
    }
    return true;
}

void TF_OrdinaStampe::I_ConfermaClick()
{
    QStringList tipi;
    for (int r = 0; r < Modello->rowCount(); ++r)
        tipi << QString::number(Modello->Dato(r, 0, Qt::UserRole).toInt());
    // Rows whose kinds are 7, 3 and 12 from top to bottom give "7;3;12".
    impostaOrdine(tipi.join(u';'));
    if (!m_opzioni->Salva()) {
        MostraErroreMemorizzazione(m_opzioni->GetUltimoErrore());
        return;
    }
    accept();
}

bool ApriOrdinaStampe(int contesto, core::Database *db, QWidget *parent)
{
    TF_OrdinaStampe finestra(contesto, db, parent);
    if (!finestra.Carica())
        return false;
    return finestra.exec() == QDialog::Accepted;
}

} // namespace vorkan::forms
