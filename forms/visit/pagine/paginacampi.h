#pragma once

#include "forms/visit/mappecampivisita.h"

#include <QString>
#include <QWidget>

#include <array>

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

// A page of the visit window whose fields are the map rows of one group: it shows them
// from the visit's records and stores them back. The window decides whether the exam has
// the page and calls it only then.
class PaginaCampi : public QWidget
{
    Q_OBJECT
public:
    PaginaCampi(QWidget *parent, const QString &nome, GruppoCampi gruppo);

    // Once, after the window has built every control of the page.
    virtual void Prepara();
    void Mostra(ListeVisita &liste, records::TR_Visita &visita);
    // The first field that cannot be stored (a strict integer that is no number), named;
    // empty when all can.
    [[nodiscard]] virtual QString Controlla() const;
    // The fields into the records; on a field that cannot be stored nothing is written and
    // its message returned.
    [[nodiscard]] QString Memorizza(ListeVisita &liste, records::TR_Visita &visita);

signals:
    // The user changed a field after the last showing.
    void Modificata();

protected:
    // A list the settings or the exam hide shows the stored entry all the same.
    bool m_mostraListeNascoste = false;
    // After the fields were shown, still within the showing: what follows from them and what
    // the page shows of the records besides its fields.
    virtual void Mostrata(ListeVisita &liste, records::TR_Visita &visita) { }
    // After the fields were stored: what the page stores besides them.
    virtual void Memorizzata(ListeVisita &liste, records::TR_Visita &visita) { }

private:
    std::array<QWidget *, 4> controlliCampo(const CampoVisita &campo) const;
    // A list that the settings or the exam hide keeps the stored code.
    static bool ListaNascosta(const CampoVisita &campo, const QWidget *controllo);

    GruppoCampi m_gruppo;
    bool m_mostrando = false;
};

} // namespace vorkan::forms
