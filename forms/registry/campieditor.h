#pragma once

#include "core/ui/ml_controlli.h"

#include <QFormLayout>
#include <QLabel>
#include <QString>

#include <span>
#include <vector>

namespace vorkan::forms {

// One text field of a registry editor: its control name, caption, typing limit (0 none)
// and the record's accessors.
template<class R> struct CampoTesto {
    const char16_t *nome;
    const char16_t *etichetta;
    int limite;
    QString (R::*leggi)() const;
    void (R::*scrivi)(const QString &);
};

// One line of a table of CampoTesto<R>: control "MLE_" + nome, and the record's Get/Set
// pair of the column.
#define VORKAN_CAMPO_TESTO(R, nome, etichetta, limite, colonna)                                                        \
    {                                                                                                                  \
        u"MLE_" nome, etichetta, limite, &R::Get##colonna, &R::Set##colonna                                            \
    }

// The edits of a table of text fields, laid out as caption and field rows, copied from
// and to a record.
template<class R> class CampiTesto
{
public:
    CampiTesto(QWidget *parent, QFormLayout *layout, std::span<const CampoTesto<R>> campi)
        : m_campi(campi)
    {
        for (const CampoTesto<R> &c : campi) {
            auto *edit = new core::TML_Edit(parent);
            edit->setObjectName(QString::fromUtf16(c.nome));
            edit->ImpostaLunghezzaMassima(c.limite);
            auto *etichetta = new QLabel(QString::fromUtf16(c.etichetta), parent);
            etichetta->setBuddy(edit);
            layout->addRow(etichetta, edit);
            m_edit.push_back(edit);
        }
    }

    void Leggi(const R &record) const
    {
        for (size_t i = 0; i < m_campi.size(); ++i)
            m_edit[i]->setText((record.*m_campi[i].leggi)());
    }
    void Scrivi(R &record) const
    {
        for (size_t i = 0; i < m_campi.size(); ++i)
            (record.*m_campi[i].scrivi)(m_edit[i]->text());
    }
    QList<QWidget *> Controlli() const { return {m_edit.begin(), m_edit.end()}; }

private:
    std::span<const CampoTesto<R>> m_campi;
    std::vector<core::TML_Edit *> m_edit;
};

} // namespace vorkan::forms
