#pragma once

#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/mappecampivisita.h"
#include "forms/visit/pagine/campimappati.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <vector>

class QToolButton;

namespace vorkan::core {
class TMyRecord;
}
namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::forms {

class ListeVisita;

// The record of the visit that holds a map row's table: the visit itself, one of its
// one-row lists or an exam module; null when the visit has none of it.
core::TMyRecord *RecordMappatoVisita(ListeVisita &liste, records::TR_Visita *visita, const QString &tabella);

// A page of the visit window whose fields are the map rows of one group: it builds their
// controls, shows them from the visit's records and stores them back. The window decides
// whether the exam has the page and calls it only then.
class PaginaCampi : public QWidget
{
    Q_OBJECT
public:
    // The fields as the group's map rows give them.
    PaginaCampi(QWidget *parent, const QString &nome, GruppoCampi gruppo);
    // The fields as given, in their order (those of the module's field table).
    PaginaCampi(QWidget *parent, const QString &nome, GruppoCampi gruppo,
                const std::vector<costruzionevisita::CampoPagina> &campi);

    // A page that lays its own controls out builds, at the window's call, the controls of its
    // map rows that no control of the window holds yet (CampiMancanti); a page built from its
    // fields has them all.
    virtual void CostruisciCampiMancanti(const QWidget &finestra);
    // Whether the map row is one of the page's fields.
    [[nodiscard]] virtual bool CampoDellaPagina(const CampoVisita &campo) const { return campo.gruppo == m_gruppo; }

    // Once, after the window has built its pages: the lists' answers, the change signals.
    virtual void Prepara();
    void Mostra(ListeVisita &liste, records::TR_Visita &visita);
    // The first field that cannot be stored (a strict integer that is no number), named;
    // empty when all can.
    [[nodiscard]] virtual QString Controlla() const;
    // The fields into the records; on a field that cannot be stored nothing is written and
    // its message returned.
    [[nodiscard]] QString Memorizza(ListeVisita &liste, records::TR_Visita &visita);
    // Shows each of the page's instrument buttons as the rule of its name says; a button
    // without a rule keeps its state.
    void ImpostaPulsantiStrumenti(const QHash<QString, bool> &visibili);

signals:
    // The user changed a field after the last showing.
    void Modificata();
    // An instrument button of the page was pressed: the window runs its routine.
    void ComandoStrumento(const QString &pulsante);
    // A field the body-mass index follows was left.
    void IndiceMassaDaAggiornare();

protected:
    // A page that lays its own controls out: it builds the map controls it lacks when the
    // window calls CostruisciCampiMancanti, and finds its fields by name among its children.
    struct CampiDellaFinestra { };
    PaginaCampi(QWidget *parent, const QString &nome, GruppoCampi gruppo, CampiDellaFinestra);
    // A page whose fields stand on tabs of its own: it lays the tabs out, then has each
    // tab's fields built there (`CostruisciCampiIn`).
    struct CampiNelleSchede { };
    PaginaCampi(QWidget *parent, const QString &nome, GruppoCampi gruppo, CampiNelleSchede);
    void CostruisciCampiIn(QWidget *scheda, const std::vector<costruzionevisita::CampoPagina> &campi);

    const std::vector<costruzionevisita::CampoPagina> &Campi() const { return m_campi; }
    // A field's control of the page; null when the page has none of that name and class.
    template<class W> W *Campo(const QString &nome) const { return qobject_cast<W *>(controlloDiNome(nome)); }
    // Where CostruisciCampiMancanti puts the fields: the page, or a box of it.
    virtual QWidget *RiquadroCampiMancanti() { return this; }
    // A "Tutti No" button above the fields.
    QToolButton *TuttiNoInCima(const QString &nome);
    // A field's control that the page lays out itself, shown and stored with the others.
    void AggiungiControllo(QWidget *controllo);
    // The button is one of the page's instrument buttons (BarraStrumentiVisita adds its own).
    void AggiungiPulsanteStrumento(QToolButton *pulsante);
    // Leaving any of these fields asks for the body-mass index anew.
    void IndiceMassaAllUscita(std::initializer_list<QString> campi);
    // A list the settings or the exam hide shows the stored entry all the same.
    bool m_mostraListeNascoste = false;
    // Right after one field was shown, before the next: what follows from it at once.
    virtual void CampoMostrato(const CampoVisita &campo) { }
    // After the fields were shown, still within the showing: what follows from them and what
    // the page shows of the records besides its fields.
    virtual void Mostrata(ListeVisita &liste, records::TR_Visita &visita) { }
    // After the fields were stored: what the page stores besides them.
    virtual void Memorizzata(ListeVisita &liste, records::TR_Visita &visita) { }

private:
    friend struct BarraStrumentiVisita;

    QWidget *controlloDiNome(const QString &nome) const;
    // A yes/no pair holds one answer: ticking a box unticks its twin.
    void collegaCoppie(const std::vector<costruzionevisita::CampoPagina> &campi);

    GruppoCampi m_gruppo;
    std::vector<costruzionevisita::CampoPagina> m_campi;
    QHash<QString, QWidget *> m_controlli;
    QList<QToolButton *> m_pulsantiStrumenti;
    bool m_costruisce = true;
    bool m_mostrando = false;
    // The group's rows, their controls found by name.
    CampiMappati m_righe{[this](const CampoVisita &campo) { return campo.gruppo == m_gruppo; },
                         [this](const QString &nome) { return controlloDiNome(nome); }};
};

} // namespace vorkan::forms
