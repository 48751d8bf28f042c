#pragma once

#include "forms/visit/mappecampivisita.h"

#include <QString>

#include <array>
#include <functional>

class QObject;
class QWidget;

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::forms {

class ListeVisita;

// The map rows whose controls one part of the visit window holds: shown from the visit's
// records and stored back by each row's rule. The part says which rows are its own and how it
// finds a control by name; each call may take only some groups of them (`gruppi`, all when
// empty).
class CampiMappati
{
public:
    using Prende = std::function<bool(const CampoVisita &campo)>;
    using Trova = std::function<QWidget *(const QString &nome)>;
    using Gruppi = std::function<bool(GruppoCampi gruppo)>;
    using Mostrato = std::function<void(const CampoVisita &campo)>;

    CampiMappati(Prende prende, Trova trova);

    // A list the settings or the exam hide shows nothing of its column, unless
    // listeNascoste: the column then stays as stored. `mostrato` runs right after each row
    // shown, before the next.
    void Mostra(ListeVisita &liste, records::TR_Visita &visita, bool listeNascoste = false,
                const Gruppi &gruppi = {}, const Mostrato &mostrato = {}) const;
    // The first field that cannot be stored (a strict integer that is no number), named;
    // empty when all can.
    [[nodiscard]] QString Controlla(const Gruppi &gruppi = {}) const;
    // The fields into the records; on a field that cannot be stored nothing is written and
    // its message returned.
    [[nodiscard]] QString Memorizza(ListeVisita &liste, records::TR_Visita &visita, const Gruppi &gruppi = {}) const;
    // Whether the row is one of the part's and it holds the row's control.
    [[nodiscard]] bool Contiene(const CampoVisita &campo) const;
    // `cambiata` on every change of a field's control.
    void SeguiModifiche(QObject *contesto, const std::function<void()> &cambiata) const;

private:
    template<class F> void perOgniRiga(const Gruppi &gruppi, F fai) const;
    std::array<QWidget *, 4> controlli(const CampoVisita &campo) const;

    Prende m_prende;
    Trova m_trova;
};

} // namespace vorkan::forms
