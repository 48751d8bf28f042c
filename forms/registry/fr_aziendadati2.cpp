/*
 * Builds the tab from a static table: each entry holds a box's captions and object names together
 * with the TR_Azienda getters and setters behind its fields. The constructor walks the table once
 * and keeps the controls it creates beside a pointer to their entry. Both transfer methods then
 * walk that stored list and call the accessors through member pointers, so a new role or date
 * needs a change to the table alone.
 */
#include "forms/registry/fr_aziendadati2.h"

#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/campiform.h"
#include "records/company/azienda.h"

#include <QGridLayout>

#include <array>

namespace vorkan::forms {

using records::TR_Azienda;

// Accessors are kept as member pointers, so an entry names a column without being tied to any one
// company; the object is supplied at the call.
struct TFR_AziendaDati2::Gruppo {
    struct Data {
        const char16_t *controllo;
        const char16_t *etichetta;
        QDate (TR_Azienda::*leggi)() const;
        void (TR_Azienda::*scrivi)(const QDate &);
    };
    const char16_t *titolo;
    const char16_t *controllo;
    QString (TR_Azienda::*leggi)() const;
    void (TR_Azienda::*scrivi)(const QString &);
    // Order matters here: it gives the position on screen and the index that pairs a date with its
    // control.
    std::vector<Data> date;
};

namespace {

using Gruppo = TFR_AziendaDati2::Gruppo;

// Returned by reference because the tab keeps pointers to the entries. The function-local static
// is built on the first call and stays at the same address afterwards, whereas a copy would leave
// those pointers dangling.
const std::array<Gruppo, 7> &Gruppi()
{
    // Keep the 7 in step with the entries: one too many does not compile, while a missing one
    // would leave a last entry with null accessors.
    static const std::array<Gruppo, 7> gruppi{{
        {u"Decreto Ministeriale 388/2003 - Pronto Soccorso Aziendale",
         u"MLE_NomeProntoSoccorso",
         &TR_Azienda::GetNOM_PRS,
         &TR_Azienda::SetNOM_PRS,
         {{u"MLDTE_DTFormProntoSoccorso", u"Data formazione", &TR_Azienda::GetDAT_PRS, &TR_Azienda::SetDAT_PRS},
          {u"MLDTE_DTAggProntoSoccorso", u"Data agg.to", &TR_Azienda::GetDAT_PRS_AGG, &TR_Azienda::SetDAT_PRS_AGG}}},
        {u"Decreto Presidente della Repubblica 37/1998 - Antincendio",
         u"MLE_NomeAntincendio",
         &TR_Azienda::GetNOM_ANT,
         &TR_Azienda::SetNOM_ANT,
         {{u"MLDTE_DTFormAntincendio", u"Data formazione", &TR_Azienda::GetDAT_ANT, &TR_Azienda::SetDAT_ANT},
          {u"MLDTE_DTAggAntincendio", u"Data agg.to", &TR_Azienda::GetDAT_ANT_AGG, &TR_Azienda::SetDAT_ANT_AGG}}},
        {u"Rilevazione Rischi",
         u"MLE_NomeRilRischi",
         &TR_Azienda::GetNOM_RIS,
         &TR_Azienda::SetNOM_RIS,
         {{u"MLDTE_DTRilRischi", u"Data rilevazione", &TR_Azienda::GetDAT_RIS, &TR_Azienda::SetDAT_RIS}}},
        {u"Rilevazione Rumore",
         u"MLE_NomeRilRumore",
         &TR_Azienda::GetNOM_RUM,
         &TR_Azienda::SetNOM_RUM,
         {{u"MLDTE_DTRilRumore", u"Data rilevazione", &TR_Azienda::GetDAT_RUM, &TR_Azienda::SetDAT_RUM}}},
        {u"Rilevazione Vibrazioni",
         u"MLE_NomeRilVibrazioni",
         &TR_Azienda::GetNOM_VIB,
         &TR_Azienda::SetNOM_VIB,
         {{u"MLDTE_DTRilVibrazioni", u"Data rilevazione", &TR_Azienda::GetDAT_VIB, &TR_Azienda::SetDAT_VIB}}},
        {u"Resp. Servizio Prevenzione e Protezione (RSPP)",
         u"MLE_NomeRSPP",
         &TR_Azienda::GetNOM_RSP,
         &TR_Azienda::SetNOM_RSP,
         {{u"MLDTE_DTFormRSPP", u"Data formazione", &TR_Azienda::GetDAT_RSP, &TR_Azienda::SetDAT_RSP}}},
        {u"Resp. per la Sicurezza dei Lavoratori (RSL)",
         u"MLE_NomeRSL",
         &TR_Azienda::GetNOM_RSL,
         &TR_Azienda::SetNOM_RSL,
         {{u"MLDTE_DTNominaRSL", u"Data nomina", &TR_Azienda::GetDAT_RSL, &TR_Azienda::SetDAT_RSL}}},
    }};
    return gruppi;
}

} // namespace

TFR_AziendaDati2::TFR_AziendaDati2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_Dati2"_qs);
    auto *g = new QGridLayout(this);
    int riga = 0;
    for (const Gruppo &gruppo : Gruppi()) {
        auto *box = new core::TML_GroupBox(QString::fromUtf16(gruppo.titolo), this);
        auto *gb = new QGridLayout(box);
        // The dates start empty and are appended below in table order.
        Controlli controlli{&gruppo, CreaCampo(box, QString::fromUtf16(gruppo.controllo), 255), {}};
        AggiungiRigaCampo(gb, 0, 0, u"Nominativo/i"_qs, controlli.nome, 5);
        // Dates share row 1 and advance two columns at a time: the first starts at column 0, the
        // second at column 2.
        int colonna = 0;
        for (const Gruppo::Data &giorno : gruppo.date) {
            auto *campo = CreaCampoData(box, QString::fromUtf16(giorno.controllo));
            AggiungiRigaCampo(gb, 1, colonna, QString::fromUtf16(giorno.etichetta), campo);
            controlli.date.push_back(campo);
            colonna += 2;
        }
        g->addWidget(box, riga++, 0);
        m_gruppi.push_back(std::move(controlli));
    }
    // After the loop riga is one past the last box, 7 for seven groups, so that empty row takes
    // the spare height and the boxes stay together at the top.
    g->setRowStretch(riga, 1);
}

void TFR_AziendaDati2::RigaASchermo(const TR_Azienda &azienda)
{
    for (const Controlli &c : m_gruppi) {
        c.nome->setText((azienda.*c.gruppo->leggi)());
        // The same index is valid in both lists because the constructor adds one control per table
        // date.
        for (size_t i = 0; i < c.date.size(); ++i)
            c.date[i]->ImpostaData((azienda.*c.gruppo->date[i].leggi)());
    }
}

void TFR_AziendaDati2::SchermoARiga(TR_Azienda &azienda) const
{
    for (const Controlli &c : m_gruppi) {
        (azienda.*c.gruppo->scrivi)(c.nome->text());
        for (size_t i = 0; i < c.date.size(); ++i)
            (azienda.*c.gruppo->date[i].scrivi)(c.date[i]->LeggiData());
    }
}

} // namespace vorkan::forms
