#pragma once

#include "core/base/money.h"
#include "core/db/catalogo.h"
#include "core/db/myrecord.h"
#include "core/db/query.h"
#include "core/db/valore.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVariant>

#include <bit>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

// A record's columns, declared once: the name, the kind, the width of a text, whether it
// is a key line, the member it maps to, and whether only later releases have it. From
// that one table the record fills the values of its inserts and updates, reads a row,
// copies another record, cuts texts to their width and lists its XML children.
namespace vorkan::core {

enum class TipoColonna : quint8 {
    Testo,   // QString, written as held
    Memo,    // QString in a text blob: read as Windows-1252 on such a database
    Intero,  // int or qint64
    Importo, // Money
    Reale,   // double
    Data,    // QDate; no date is stored as the zero date
    Momento, // QDateTime
    Flag,    // bool, stored "S"/"N"
    Blob,    // QByteArray
    Codice,  // int held, stored as the text its two converters give
};

// How a coded column travels: the number held and the text stored.
struct ConversioneCodice {
    QString (*scrivi)(int) = nullptr;
    int (*leggi)(const QString &) = nullptr;
};

// The part of a column that does not depend on the record class.
struct DefinizioneColonna {
    QString nome;
    TipoColonna tipo = TipoColonna::Testo;
    // Texts: the width kept (0: whole).
    int larghezza = 0;
    // A key line: the WHERE of updates and deletes, set by every load.
    bool chiave = false;
    // A key the record numbers itself on insert (generator or highest plus one).
    bool numerata = false;
    // Only later releases have the column: read and written only where the table has it.
    bool successiva = false;
    // Read by loads and copies, never written.
    bool soloLettura = false;
    ConversioneCodice codice;
    // A code read by the first character as stored (a leading blank is no letter) instead
    // of by the whole text trimmed.
    bool primaLettera = false;
    // The child of the record's XML element; null when the column has none.
    const char *xml = nullptr;
    // A code of that code-table kind (1 to 79): the exchange carries the entry's
    // description instead of the number. 0: not a code-table code.
    int tipoTabella = 0;
    // The line of an import merge when the column differs; null: not compared.
    const char *riga = nullptr;
    // Compared whatever the line ends (a stored CR LF equals an incoming LF).
    bool righeLibere = false;
    // Compared without leading and trailing blanks (a CHAR column comes back padded).
    bool senzaSpazi = false;
};

// A text blob's value as text: bytes of a Windows-1252 database decoded, else as read.
QString TestoMemo(const Valore &valore, Database *db);
// The text cut to at most `larghezza` characters (0: whole), never inside a surrogate pair.
QString TagliaTesto(const QString &testo, int larghezza);

// What a column's member holds.
enum class GenereMembro : quint8 { Testo, Intero, Intero64, Reale, Importo, Data, Momento, Flag, Byte };

// Where a column's member lies in its record: the member pointer reduced once, where the
// table is defined, so that reading, writing and copying members is one piece of code
// (colonne.cpp) rather than a copy generated for every record class.
struct PosizioneMembro {
    std::ptrdiff_t scarto = 0;
    GenereMembro genere = GenereMembro::Testo;
};

template<class T> constexpr GenereMembro GenereDi()
{
    if constexpr (std::is_same_v<T, QString>)
        return GenereMembro::Testo;
    else if constexpr (std::is_same_v<T, int>)
        return GenereMembro::Intero;
    else if constexpr (std::is_same_v<T, qint64>)
        return GenereMembro::Intero64;
    else if constexpr (std::is_same_v<T, double>)
        return GenereMembro::Reale;
    else if constexpr (std::is_same_v<T, Money>)
        return GenereMembro::Importo;
    else if constexpr (std::is_same_v<T, QDate>)
        return GenereMembro::Data;
    else if constexpr (std::is_same_v<T, QDateTime>)
        return GenereMembro::Momento;
    else if constexpr (std::is_same_v<T, bool>)
        return GenereMembro::Flag;
    else {
        static_assert(std::is_same_v<T, QByteArray>);
        return GenereMembro::Byte;
    }
}

template<class R, class T> PosizioneMembro PosizioneDi(T R::*m)
{
    // The Itanium C++ ABI (GCC and Clang) holds a data member pointer as the member's
    // offset from the start of the class it points into.
    static_assert(sizeof(m) == sizeof(std::ptrdiff_t));
    return {std::bit_cast<std::ptrdiff_t>(m), GenereDi<T>()};
}

template<class T> T &MembroIn(void *record, PosizioneMembro p)
{
    return *reinterpret_cast<T *>(static_cast<char *>(record) + p.scarto);
}
template<class T> const T &MembroIn(const void *record, PosizioneMembro p)
{
    return *reinterpret_cast<const T *>(static_cast<const char *>(record) + p.scarto);
}

// The part of a column that is the same in every record class, copied and destroyed by
// code of its own: a table's definition copies and destroys each column.
struct ColonnaComune {
    DefinizioneColonna def;
    // The value a new row starts with (and that the upgrade writes when it adds the
    // column); null: the member's own initial value.
    Valore iniziale;
    PosizioneMembro posizione;
    // Stored in another form than the member's, by the record class's own functions.
    bool convertita = false;

    ColonnaComune();
    ColonnaComune(const char *nome, TipoColonna tipo, PosizioneMembro posizione, int larghezza);
    ColonnaComune(const ColonnaComune &altra);
    ColonnaComune(ColonnaComune &&altra) noexcept;
    ColonnaComune &operator=(const ColonnaComune &altra);
    ColonnaComune &operator=(ColonnaComune &&altra) noexcept;
    ~ColonnaComune();
};

// The value the column stores for the member of `record` (a record of the column's class).
Valore ValoreMembro(const void *record, const ColonnaComune &c);
// Sets the member from a row's value.
void LeggiMembro(void *record, const ColonnaComune &c, const Valore &v, Database *db);
void CopiaMembro(void *destinazione, const void *sorgente, PosizioneMembro p);
// The member as a QVariant (an amount as a double) and back (a text cut to its width).
QVariant VarianteMembro(const void *record, PosizioneMembro p);
void ImpostaVarianteMembro(void *record, const ColonnaComune &c, const QVariant &valore);

// What a column table holds whatever the record class, and its loops over a record, so that
// these are compiled once rather than for every class. `r` is the record as its own class
// (the columns' offsets are from its start).
class TabellaComune
{
public:
    TabellaComune(const TabellaComune &) = delete;
    TabellaComune &operator=(const TabellaComune &) = delete;

    // The column names in table order.
    const std::vector<QString> &Nomi() const { return m_nomi; }
    bool HaSuccessive() const { return m_conSuccessive; }
    // Positions of the key columns: every record sets its key lines twice per row read.
    const std::vector<size_t> &Chiavi() const { return m_chiavi; }
    const ColonnaComune *TrovaComune(const QString &nome) const;

    // The value the column stores for the record's member, and the member set from a value.
    Valore ValoreIn(const void *r, const ColonnaComune &c) const
    {
        return c.convertita ? m_scriviConvertita(r, c) : ValoreMembro(r, c);
    }
    void LeggiIn(void *r, const ColonnaComune &c, const Valore &v, Database *db) const
    {
        if (c.convertita)
            m_leggiConvertita(r, c, v, db);
        else
            LeggiMembro(r, c, v, db);
    }

    // RecordConColonne's work, described there.
    void ScriviColonne(TMyRecord &record, const void *r, bool mantieniChiave) const;
    void DichiaraChiavi(TMyRecord &record, const void *r) const;
    void LeggiRiga(void *r, const Riga &riga, Database *db) const;
    void CopiaMembri(void *destinazione, const void *sorgente) const;
    // Each numbered column takes the value of its line among `righe`.
    void LeggiNumerate(void *r, const TMyRecord::ListaCampi &righe) const;
    void LeggiChiaveGenerata(void *r, qint64 chiave) const;
    void LeggiIniziali(void *r) const;

protected:
    // A converted column's way out and in, through the class's own functions.
    using ScriviConvertita = Valore (*)(const void *r, const ColonnaComune &c);
    using LeggiConvertita = void (*)(void *r, const ColonnaComune &c, const Valore &v, Database *db);

    TabellaComune(ScriviConvertita scrivi, LeggiConvertita leggi);
    ~TabellaComune();
    // The columns, held by the class's table, in table order.
    void Indicizza(std::vector<const ColonnaComune *> colonne);

private:
    std::vector<const ColonnaComune *> m_colonne;
    std::vector<QString> m_nomi;
    std::vector<size_t> m_chiavi;
    bool m_conSuccessive = false;
    ScriviConvertita m_scriviConvertita;
    LeggiConvertita m_leggiConvertita;
};

template<class R> class TabellaColonne : public TabellaComune
{
public:
    using Membro = std::variant<QString R::*, int R::*, qint64 R::*, double R::*, Money R::*, QDate R::*,
                                QDateTime R::*, bool R::*, QByteArray R::*>;

    // One column, built by the functions below and refined by the modifiers, which change
    // the column they are called on and hand it on.
    struct Colonna : ColonnaComune {
        Membro membro;
        // A column stored in another form than the member's (a number kept as text, ...):
        // both ways or neither.
        Valore (*scrivi)(const R &) = nullptr;
        void (*leggi)(R &, const Valore &) = nullptr;

        Colonna &&Chiave() &&
        {
            def.chiave = true;
            return std::move(*this);
        }
        Colonna &&Numerata() &&
        {
            def.chiave = def.numerata = true;
            return std::move(*this);
        }
        Colonna &&Successiva() &&
        {
            def.successiva = true;
            return std::move(*this);
        }
        Colonna &&SoloLettura() &&
        {
            def.soloLettura = true;
            return std::move(*this);
        }
        Colonna &&PrimaLettera() &&
        {
            def.primaLettera = true;
            return std::move(*this);
        }
        Colonna &&Xml(const char *figlio) &&
        {
            def.xml = figlio;
            return std::move(*this);
        }
        // A code-table code of that kind in the exchange (see DefinizioneColonna).
        Colonna &&Voce(int tipo) &&
        {
            def.tipoTabella = tipo;
            return std::move(*this);
        }
        // Compared by the import merge, with its line; memos whatever their line ends.
        Colonna &&Confronto(const char *riga, bool righeLibere = false, bool senzaSpazi = false) &&
        {
            def.riga = riga;
            def.righeLibere = righeLibere || def.tipo == TipoColonna::Memo;
            def.senzaSpazi = senzaSpazi;
            return std::move(*this);
        }
        Colonna &&Conversione(Valore (*s)(const R &), void (*l)(R &, const Valore &)) &&
        {
            scrivi = s;
            leggi = l;
            convertita = s || l;
            return std::move(*this);
        }
        Colonna &&Iniziale(const Valore &v) &&
        {
            iniziale = v;
            return std::move(*this);
        }

        // The same on a column kept elsewhere: a changed copy.
        Colonna Chiave() const & { return Colonna(*this).Chiave(); }
        Colonna Numerata() const & { return Colonna(*this).Numerata(); }
        Colonna Successiva() const & { return Colonna(*this).Successiva(); }
        Colonna SoloLettura() const & { return Colonna(*this).SoloLettura(); }
        Colonna PrimaLettera() const & { return Colonna(*this).PrimaLettera(); }
        Colonna Xml(const char *figlio) const & { return Colonna(*this).Xml(figlio); }
        Colonna Voce(int tipo) const & { return Colonna(*this).Voce(tipo); }
        Colonna Confronto(const char *riga, bool righeLibere = false, bool senzaSpazi = false) const &
        {
            return Colonna(*this).Confronto(riga, righeLibere, senzaSpazi);
        }
        Colonna Conversione(Valore (*s)(const R &), void (*l)(R &, const Valore &)) const &
        {
            return Colonna(*this).Conversione(s, l);
        }
        Colonna Iniziale(const Valore &v) const & { return Colonna(*this).Iniziale(v); }
    };

    static Colonna Testo(const char *nome, QString R::*m, int larghezza = 0)
    {
        return fai(nome, TipoColonna::Testo, m, larghezza);
    }
    static Colonna Memo(const char *nome, QString R::*m) { return fai(nome, TipoColonna::Memo, m); }
    static Colonna Intero(const char *nome, int R::*m) { return fai(nome, TipoColonna::Intero, m); }
    static Colonna Intero(const char *nome, qint64 R::*m) { return fai(nome, TipoColonna::Intero, m); }
    static Colonna Importo(const char *nome, Money R::*m) { return fai(nome, TipoColonna::Importo, m); }
    static Colonna Reale(const char *nome, double R::*m) { return fai(nome, TipoColonna::Reale, m); }
    static Colonna Data(const char *nome, QDate R::*m) { return fai(nome, TipoColonna::Data, m); }
    static Colonna Momento(const char *nome, QDateTime R::*m) { return fai(nome, TipoColonna::Momento, m); }
    static Colonna Flag(const char *nome, bool R::*m) { return fai(nome, TipoColonna::Flag, m); }
    static Colonna Blob(const char *nome, QByteArray R::*m) { return fai(nome, TipoColonna::Blob, m); }
    static Colonna Codice(const char *nome, int R::*m, QString (*scrivi)(int), int (*leggi)(const QString &))
    {
        Colonna c = fai(nome, TipoColonna::Codice, m);
        c.def.codice = {scrivi, leggi};
        return c;
    }

    TabellaColonne(std::initializer_list<Colonna> colonne)
        : TabellaComune(&scriviConvertita, &leggiConvertita)
        , m_colonne(colonne)
    {
        std::vector<const ColonnaComune *> comuni(m_colonne.size());
        for (size_t i = 0; i < m_colonne.size(); ++i)
            comuni[i] = &m_colonne[i];
        Indicizza(std::move(comuni));
    }

    const std::vector<Colonna> &Colonne() const { return m_colonne; }
    int Conta() const { return int(m_colonne.size()); }
    const Colonna *Trova(const QString &nome) const { return static_cast<const Colonna *>(TrovaComune(nome)); }

    // The value the column stores for the record's member.
    static Valore ValoreDi(const R &r, const Colonna &c)
    {
        if (c.scrivi)
            return c.scrivi(r);
        return ValoreMembro(&r, c);
    }
    // Sets the member from a row's value (a missing column reads as null: neutral).
    static void Leggi(R &r, const Colonna &c, const Valore &v, Database *db)
    {
        if (c.leggi)
            return c.leggi(r, v);
        LeggiMembro(&r, c, v, db);
    }
    static void Copia(R &destinazione, const R &sorgente, const Colonna &c)
    {
        CopiaMembro(&destinazione, &sorgente, c.posizione);
    }

    // The width of the text column held in that member (0: whole or not a text).
    int Larghezza(QString R::*m) const
    {
        const PosizioneMembro p = PosizioneDi(m);
        for (const Colonna &c : m_colonne)
            if (c.posizione.genere == GenereMembro::Testo && c.posizione.scarto == p.scarto)
                return c.def.larghezza;
        return 0;
    }

private:
    static Valore scriviConvertita(const void *r, const ColonnaComune &c)
    {
        return ValoreDi(*static_cast<const R *>(r), static_cast<const Colonna &>(c));
    }
    static void leggiConvertita(void *r, const ColonnaComune &c, const Valore &v, Database *db)
    {
        Leggi(*static_cast<R *>(r), static_cast<const Colonna &>(c), v, db);
    }
    template<class T> static Colonna fai(const char *nome, TipoColonna tipo, T R::*m, int larghezza = 0)
    {
        return Colonna{ColonnaComune(nome, tipo, PosizioneDi(m), larghezza), m, nullptr, nullptr};
    }

    std::vector<Colonna> m_colonne;
};

// The record base over a column table. R declares
//     static const core::TabellaColonne<R> &Colonne();
// (defined in its .cpp, where its private members can be named) and derives from
// RecordConColonne<R> (or RecordConColonne<R, B> over another record base B).
template<class R, class B = TMyRecord> class RecordConColonne : public B
{
public:
    using B::B;

    // Every writable column in table order; a numbered key as the state says; columns of
    // later releases only where the table has them.
    void RiempiValori(bool mantieniChiave) override
    {
        this->PulisciValori();
        ScriviColonne(mantieniChiave);
    }
    // Every column the row has, then the key lines. The columns' positions in the result
    // are found at its first row, not by name at every row.
    void LeggiRiga(const Riga &riga)
    {
        R::Colonne().LeggiRiga(&self(), riga, this->GetDatabase());
        ImpostaChiaviDaColonne();
    }
    // The columns of another record of the same class (the key lines stay).
    void CreaCopia(const TMyRecord &sorgente) override
    {
        if (const auto *s = dynamic_cast<const R *>(&sorgente))
            R::Colonne().CopiaMembri(&self(), s);
    }

    QVariant ValoreColonna(const QString &colonna) const override
    {
        const auto *c = R::Colonne().TrovaComune(colonna);
        return c ? VarianteMembro(&self(), c->posizione) : QVariant();
    }
    bool ImpostaValoreColonna(const QString &colonna, const QVariant &valore) override
    {
        const auto *c = R::Colonne().TrovaComune(colonna);
        if (!c)
            return false;
        ImpostaVarianteMembro(&self(), *c, valore);
        return true;
    }

    // The numbered column's member takes back its key line's value with the lines.
    void RipristinaChiavi(TStatoRecord stato, const TMyRecord::ListaCampi &chiavi) override
    {
        B::RipristinaChiavi(stato, chiavi);
        R::Colonne().LeggiNumerate(&self(), chiavi);
    }

protected:
    // The key the generator gave a new row goes into the numbered column's member.
    void ImpostaChiaveGenerata(qint64 chiave) override { R::Colonne().LeggiChiaveGenerata(&self(), chiave); }
    // The numbered key written by the insert, the highest plus one computed there, is the
    // member's value from now on.
    void ImpostaNumeriScritti() override { R::Colonne().LeggiNumerate(&self(), this->GetValori()); }
    // Appends the columns' values to the value list (RiempiValori without clearing, for
    // records that add lines of their own before or after).
    void ScriviColonne(bool mantieniChiave) { R::Colonne().ScriviColonne(*this, &self(), mantieniChiave); }
    // Adds the key lines with their neutral values (constructors).
    void DichiaraChiavi() { R::Colonne().DichiaraChiavi(*this, &self()); }
    // Every column with an initial value takes it (new rows).
    void ImpostaValoriIniziali() { R::Colonne().LeggiIniziali(&self()); }
    // Sets the key lines from the members.
    void ImpostaChiaviDaColonne() { DichiaraChiavi(); }
    // Takes the first row of a list the caller loaded (caricata: the loader's answer):
    // its columns and key lines. False, the record unchanged, when nothing was loaded, with
    // the list's error as last error when the load failed.
    template<class L> bool PrendiDaLista(const L &lista, bool caricata)
    {
        if (!caricata) {
            if (!lista.GetUltimoErrore().isEmpty())
                this->SetUltimoErrore(lista.GetUltimoErrore());
            return false;
        }
        CreaCopia(*lista.Elemento(0));
        ImpostaChiaviDaColonne();
        return true;
    }
    // The text cut to the width the table gives its member.
    static QString Taglia(QString R::*membro, const QString &testo)
    {
        return TagliaTesto(testo, R::Colonne().Larghezza(membro));
    }

private:
    R &self() { return static_cast<R &>(*this); }
    const R &self() const { return static_cast<const R &>(*this); }
};

} // namespace vorkan::core
