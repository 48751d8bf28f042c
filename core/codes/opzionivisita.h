#pragma once

#include <QString>

#include <memory>
#include <vector>

// The fixed vocabularies of a visit: its kind, the reason of each kind and the room of an
// audiometry. The texts are the constant tables of core/base; an option holds one code.
namespace vorkan::core {

// One code of a vocabulary and its text.
class TO_Opzione
{
public:
    virtual ~TO_Opzione() = default;
    // The value a record stores.
    virtual int GetCodice() const { return m_codice; }
    virtual QString GetDescrizione() const = 0;

protected:
    explicit TO_Opzione(quint8 codice)
        : m_codice(codice)
    { }
    quint8 m_codice;
};

class TO_TipoVisita : public TO_Opzione
{
public:
    explicit TO_TipoVisita(quint8 codice)
        : TO_Opzione(codice)
    { }
    QString GetDescrizione() const override;
};

class TO_TipoVisitaPreventiva : public TO_Opzione
{
public:
    explicit TO_TipoVisitaPreventiva(quint8 codice)
        : TO_Opzione(codice)
    { }
    QString GetDescrizione() const override;
};

class TO_TipoVisitaPeriodica : public TO_Opzione
{
public:
    explicit TO_TipoVisitaPeriodica(quint8 codice)
        : TO_Opzione(codice)
    { }
    QString GetDescrizione() const override;
};

class TO_TipoVisitaStraordinaria : public TO_Opzione
{
public:
    explicit TO_TipoVisitaStraordinaria(quint8 codice)
        : TO_Opzione(codice)
    { }
    QString GetDescrizione() const override;
};

// Built from a position 0 to 2; the code is the room of that position (-1, 0, 1).
class TO_AmbienteAudio : public TO_Opzione
{
public:
    explicit TO_AmbienteAudio(quint8 posizione)
        : TO_Opzione(posizione)
    { }
    int GetCodice() const override;
    QString GetDescrizione() const override;
};

// Every option of a vocabulary, in code order, owned by the list.
class TOL_Opzioni
{
public:
    virtual ~TOL_Opzioni() = default;
    int Conta() const { return int(m_opzioni.size()); }
    const TO_Opzione &Elemento(int i) const { return *m_opzioni[size_t(i)]; }

protected:
    template<class O> void Riempi(int quante)
    {
        for (int i = 0; i < quante; ++i)
            m_opzioni.push_back(std::make_unique<O>(quint8(i)));
    }

private:
    std::vector<std::unique_ptr<TO_Opzione>> m_opzioni;
};

// The vocabularies a check list can offer (all but the audiometry room).
class TOL_OpzioniVisita : public TOL_Opzioni
{ };

class TOL_TipoVisita : public TOL_OpzioniVisita
{
public:
    TOL_TipoVisita();
};

class TOL_TipoVisitaPreventiva : public TOL_OpzioniVisita
{
public:
    TOL_TipoVisitaPreventiva();
};

class TOL_TipoVisitaPeriodica : public TOL_OpzioniVisita
{
public:
    TOL_TipoVisitaPeriodica();
};

class TOL_TipoVisitaStraordinaria : public TOL_OpzioniVisita
{
public:
    TOL_TipoVisitaStraordinaria();
};

class TOL_AmbienteAudio : public TOL_Opzioni
{
public:
    TOL_AmbienteAudio();
};

// The reasons of a visit kind (1 preventive, 2 periodic, 3 extraordinary); none for
// kind 0 or any other.
std::unique_ptr<TOL_OpzioniVisita> MotiviDelTipoVisita(int tipoVisita);

} // namespace vorkan::core
