#pragma once

#include <QLabel>

namespace numlark {

// An "=" between two columns of the working that only says how they relate:
// it looks like the "=" buttons beside it, but is text, so it takes no focus
// and a screen reader reads it as a sign, not as a button.
class ColumnSign : public QLabel {
  Q_OBJECT

 public:
  explicit ColumnSign(const QString& sign, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace numlark
