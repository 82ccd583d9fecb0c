// ShopListUI<T>: the base of the shop's lists. A list fills itself from records by reusing
// its cells (copies of a hidden template cell, the first child of the list's content) and
// raises OnClick with the id of a tapped cell. T is the cell component; it has a Button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

template <class T>
class ShopListUI : public engine::Component {
public:
    /// Raised with the id of a tapped cell (by OnButtonClick).
    engine::Event<const std::string&> OnClick;

    void fields(engine::Fields& f) { f("_masterItem", _masterItem); }

    /// Fills the list: cell i shows record i (cells are reused, extra ones stay hidden);
    /// `callback(id, cell, record)` draws each one. With `clear`, every copy is destroyed first.
    template <class R>
    void InitList(const std::vector<R>& records,
                  const std::function<void(const std::string&, T&, const R&)>& callback, bool clear) {
        if (clear) Clear();
        for (engine::Ref<T>& cell : _items)
            if (cell) cell->gameObject().SetActive(false);
        if (!_masterItem) return;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i >= _items.size()) {
                engine::GameObject* copy =
                    engine::Instantiate(_masterItem->gameObject(), _masterItem->transform().parent());
                _items.emplace_back(copy ? copy->GetComponent<T>() : nullptr);
            }
            T* cell = _items[i].Get();
            if (!cell) continue;
            const std::string id = records[i].Id;
            cell->gameObject().name = std::to_string(i);
            cell->gameObject().SetActive(true);
            if (cell->Button) {
                cell->Button->onClick().RemoveAllListeners();
                engine::Ref<ShopListUI<T>> self(this);
                cell->Button->onClick().AddListener([self, id] {
                    if (self) self->OnButtonClick(id);
                });
            }
            callback(id, *cell, records[i]);
        }
    }

    /// Destroys every cell but the template and forgets them.
    virtual void Clear() {
        if (_masterItem) {
            if (engine::Transform* parent = _masterItem->transform().parent()) {
                const auto children = parent->children();
                for (std::size_t i = 1; i < children.size(); ++i)
                    engine::Object::Destroy(&children[i]->gameObject());
            }
        }
        _items.clear();
    }

    /// A cell was tapped.
    virtual void OnButtonClick(const std::string& id) { OnClick.Raise(id); }

    /// The cells made so far, in list order (shown or not).
    const std::vector<engine::Ref<T>>& Cells() const { return _items; }

protected:
    void Awake() override {
        if (_masterItem) _masterItem->gameObject().SetActive(false);
    }

    engine::Ref<T> _masterItem;
    std::vector<engine::Ref<T>> _items;
};
