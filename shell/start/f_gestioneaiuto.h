#pragma once

#include <QDialog>

namespace vorkan::shell {

// "Aiuto": the maker's contacts and the running program's version.
class TF_GestioneAiuto : public QDialog
{
    Q_OBJECT
public:
    explicit TF_GestioneAiuto(QWidget *parent = nullptr);
};

void ApriAiuto(QWidget *parent = nullptr);

} // namespace vorkan::shell
