/*
 * Serves three questionnaires with one page class driven by a table: the constructor takes the
 * names and texts of its module from kPagine. A click runs apri, which gets the record from
 * m_record, hands it to m_finestra and emits Risultato when the window is confirmed with some
 * text. Both callbacks come from Prepara, so until then a click does nothing. ApriFinestra is
 * static and uses no page state, so a Finestra callback can wrap it and supply the employee, date,
 * parent and database.
 */
#include "forms/visit/pagine/paginaquestionariomodulo.h"

#include "forms/visit/f_gestioneartisuperiori.h"
#include "forms/visit/f_gestionerachide.h"
#include "forms/visit/f_queappmussch.h"
#include "forms/visit/f_visita_costruzione.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_rachide.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// One row per module. A null suggerimento means that the button gets no tooltip.
struct PaginaModulo {
    records::ModuloEsame modulo;
    const char16_t *pagina, *pulsante, *didascalia, *testo, *suggerimento;
};

constexpr PaginaModulo kPagine[] = {
    {records::ModuloEsame::Rachide, u"TS_Rachide", u"I_Rachide", u"L_Rachide", u"Questionario Rachide", nullptr},
    {records::ModuloEsame::ArtiSuperiori, u"TS_ArtiSuperiori", u"I_GesArtiSuperiori", u"L_GesArtiSuperiori",
     u"Questionario Arti Superiori", nullptr},
    {records::ModuloEsame::QueMusSch, u"TS_QueAppMusSch", u"I_QueAppMusSch", u"L_QueAppMusSch",
     u"Questionario  Apparato Muscolo-Scheletrico", u"Apri questionario apparato muscolo scheletrico"},
};

// The reference stays valid because kPagine lives as long as the program. A module without a row
// ends the program here, so a new one needs a row in kPagine as well as a case in ApriFinestra.
const PaginaModulo &Pagina(records::ModuloEsame modulo)
{
    for (const PaginaModulo &p : kPagine)
        if (p.modulo == modulo)
            return p;
    qFatal("module %d has no questionnaire page", int(modulo));
}

} // namespace

PaginaModuloQuestionario::PaginaModuloQuestionario(QWidget *parent, records::ModuloEsame modulo)
    : QWidget(parent)
    , m_modulo(modulo)
{
    const PaginaModulo &p = Pagina(modulo);
    setObjectName(QString::fromUtf16(p.pagina));
    auto *layout = new QVBoxLayout(this);
    auto *riga = new QHBoxLayout;
    m_pulsante = costruzionevisita::Pulsante(this, QString::fromUtf16(p.pulsante), u"Apri"_qs);
    m_didascalia = costruzionevisita::Etichetta(this, QString::fromUtf16(p.didascalia), QString::fromUtf16(p.testo));
    if (p.suggerimento)
        m_pulsante->setToolTip(QString::fromUtf16(p.suggerimento));
    riga->addWidget(m_pulsante);
    riga->addWidget(m_didascalia);
    riga->addStretch();
    layout->addLayout(riga);
    layout->addStretch(1);
    connect(m_pulsante, &QToolButton::clicked, this, &PaginaModuloQuestionario::apri);
}

void PaginaModuloQuestionario::Prepara(Record record, Finestra finestra)
{
    m_record = std::move(record);
    m_finestra = std::move(finestra);
}

void PaginaModuloQuestionario::apri()
{
    // Without a record source, or when it returns null, the click ends here. m_finestra has no
    // check of its own, so Prepara must be given both callbacks.
    core::TMyRecord *record = m_record ? m_record(m_modulo) : nullptr;
    if (!record)
        return;
    // Starts empty at each click, so the text of an earlier window cannot be emitted again.
    QString risultato;
    // A cancelled window, or one whose conclusions are empty, leaves the result as it was.
    if (m_finestra(m_modulo, *record, risultato) && !risultato.isEmpty())
        emit Risultato(risultato);
}

bool PaginaModuloQuestionario::ApriFinestra(records::ModuloEsame modulo, core::TMyRecord &record, QString &risultato,
                                            int dipendente, const QDate &dataVisita, QWidget *parent,
                                            core::Database *db)
{
    // Each case checks the record's real type before opening its window. A record of another type
    // gives false, which apri treats like a cancelled window.
    switch (modulo) {
    case records::ModuloEsame::ArtiSuperiori:
        if (auto *r = dynamic_cast<records::TR_Vis_Arti_Superiori *>(&record))
            return ApriGestioneArtiSuperiori(*r, dipendente, risultato, dataVisita, parent, db);
        return false;
    case records::ModuloEsame::QueMusSch:
        if (auto *r = dynamic_cast<records::TR_Vis_QueMusSch *>(&record))
            return ApriQuestionarioMuscoloScheletrico(*r, dipendente, risultato, dataVisita, parent);
        return false;
    case records::ModuloEsame::Rachide:
        if (auto *r = dynamic_cast<records::TR_Vis_Rachide *>(&record))
            return ApriGestioneRachide(*r, dipendente, risultato, dataVisita, parent, db);
        return false;
    default:
        return false;
    }
}

} // namespace vorkan::forms
