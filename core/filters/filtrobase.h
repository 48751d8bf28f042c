#pragma once

#include <QString>

// Declares the getter and the setter of one criterion kept in the class's m_criteri,
// named after the criterion (GetCOD_AZI / SetCOD_AZI).
#define VORKAN_CRITERIO(Tipo, Nome)                                                                                    \
    Tipo Get##Nome() const { return m_criteri.Nome; }                                                                  \
    void Set##Nome(const Tipo &valore) { m_criteri.Nome = valore; }

namespace vorkan::core {

// The optional criteria of one list load: the caller sets the ones it wants and hands
// the filter to a list loader. A filter only holds values; the condition builder of
// each filter class turns the criteria that are set into the terms of the WHERE.
// Every criterion is unset at 0, the empty text, false, the null date or the empty list.
class TFiltroBase
{
public:
    TFiltroBase() { TFiltroBase::Pulisci(); }
    virtual ~TFiltroBase() = default;
    TFiltroBase(const TFiltroBase &) = default;
    TFiltroBase &operator=(const TFiltroBase &) = default;

    // Resets every criterion; a subclass resets the base first, then its own criteria.
    virtual void Pulisci();

    // The filtered table's own key (COD_AZI, COD_REP, COD_DIP, COD_VIS, ...).
    int GetCodice() const { return m_codice; }
    void SetCodice(int codice) { m_codice = codice; }
    // The table's name or description column, compared for equality.
    QString GetDescrizione() const { return m_descrizione; }
    void SetDescrizione(const QString &descrizione) { m_descrizione = descrizione; }

private:
    int m_codice = 0;
    QString m_descrizione;
};

} // namespace vorkan::core
