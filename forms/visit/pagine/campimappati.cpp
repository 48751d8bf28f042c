/*
 * Moves values between the visit's records and the controls of one part of the window, driven by
 * the field map. Showing, checking, storing and change tracking all walk the map through
 * perOgniRiga, so they agree on which rows belong to the part and take them in map order. Controls
 * are looked up by name on each walk and none is kept between calls.
 */
#include "forms/visit/pagine/campimappati.h"

#include "core/db/myrecord.h"
#include "forms/visit/pagine/paginacampi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vorkan::forms {

namespace {

// A list that the settings or the exam hide keeps the stored code.
bool ListaNascosta(const CampoVisita &campo, const QWidget *controllo)
{
    // Asks whether the list itself is hidden relative to its parent. A plain isVisible would also
    // be false for a list on a page not currently open, and its value would then not be stored.
    return (campo.regola == RegolaCampo::Codice || campo.regola == RegolaCampo::CodiceOZero)
        && !controllo->isVisibleTo(controllo->parentWidget());
}

} // namespace

CampiMappati::CampiMappati(Prende prende, Trova trova)
    : m_prende(std::move(prende))
    , m_trova(std::move(trova))
{ }

template<class F> void CampiMappati::perOgniRiga(const Gruppi &gruppi, F fai) const
{
    // An empty gruppi lets every group through, while m_prende and m_trova are called unchecked
    // and must be set. A row whose first control is not found is skipped; the other three slots
    // may be null.
    for (const CampoVisita &campo : CampiVisita())
        if ((!gruppi || gruppi(campo.gruppo)) && m_prende(campo))
            if (const std::array<QWidget *, 4> w = controlli(campo); w[0])
                fai(campo, w);
}

std::array<QWidget *, 4> CampiMappati::controlli(const CampoVisita &campo) const
{
    std::array<QWidget *, 4> w{};
    for (size_t i = 0; i < w.size(); ++i)
        if (campo.controlli[i])
            w[i] = m_trova(QString::fromUtf16(campo.controlli[i]));
    return w;
}

void CampiMappati::Mostra(ListeVisita &liste, records::TR_Visita &visita, bool listeNascoste,
                          const Gruppi &gruppi, const Mostrato &mostrato) const
{
    perOgniRiga(gruppi, [&](const CampoVisita &campo, const std::array<QWidget *, 4> &w) {
        core::TMyRecord *r = RecordMappatoVisita(liste, &visita, QString::fromUtf16(campo.tabella));
        // A row left out here does not reach mostrato either.
        if (!r || (!listeNascoste && ListaNascosta(campo, w[0])))
            return;
        MostraCampo(campo, w, r->ValoreColonna(QString::fromUtf16(campo.colonna)));
        if (mostrato)
            mostrato(campo);
    });
}

QString CampiMappati::Controlla(const Gruppi &gruppi) const
{
    QString errore;
    perOgniRiga(gruppi, [&](const CampoVisita &campo, const std::array<QWidget *, 4> &w) {
        // The walk cannot be stopped, so once errore is filled the remaining rows pass untouched
        // and the first message survives.
        if (errore.isEmpty() && campo.regola == RegolaCampo::InteroStretto)
            (void)LeggiCampo(campo, w, QVariant(), errore);
    });
    return errore;
}

QString CampiMappati::Memorizza(ListeVisita &liste, records::TR_Visita &visita, const Gruppi &gruppi) const
{
    // The whole check runs before the first write; checking row by row would leave the earlier
    // fields already changed when a later one fails.
    if (QString errore = Controlla(gruppi); !errore.isEmpty())
        return errore;
    QString errore;
    perOgniRiga(gruppi, [&](const CampoVisita &campo, const std::array<QWidget *, 4> &w) {
        core::TMyRecord *r = RecordMappatoVisita(liste, &visita, QString::fromUtf16(campo.tabella));
        if (!r || ListaNascosta(campo, w[0]))
            return;
        // LeggiCampo gets the column's present value along with the controls, so a rule can take
        // both into account.
        const QString colonna = QString::fromUtf16(campo.colonna);
        (void)r->ImpostaValoreColonna(colonna, LeggiCampo(campo, w, r->ValoreColonna(colonna), errore));
    });
    return errore;
}

bool CampiMappati::Contiene(const CampoVisita &campo) const { return m_prende(campo) && controlli(campo)[0]; }

void CampiMappati::SeguiModifiche(QObject *contesto, const std::function<void()> &cambiata) const
{
    // These signals also fire when code changes a control, so a later Mostra can run cambiata as
    // well. Connections end with contesto, and a second call would add a second set.
    perOgniRiga({}, [&](const CampoVisita &, const std::array<QWidget *, 4> &controlli) {
        for (QWidget *w : controlli) {
            // Empty slots need no test, since qobject_cast gives null for a null pointer.
            if (auto *c = qobject_cast<QComboBox *>(w))
                QObject::connect(c, &QComboBox::currentIndexChanged, contesto, cambiata);
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                QObject::connect(e, &QLineEdit::textChanged, contesto, cambiata);
            else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
                QObject::connect(m, &QPlainTextEdit::textChanged, contesto, cambiata);
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                QObject::connect(b, &QAbstractButton::toggled, contesto, cambiata);
        }
    });
}

} // namespace vorkan::forms
