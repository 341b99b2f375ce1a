#include "CDocument.h"

#include "CView.h"

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
END_MESSAGE_MAP()

CDocument::~CDocument() = default;

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title;
}

void CDocument::AddView(CView* view)
{
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    std::erase(m_views, view);
    view->m_pDocument = nullptr;
}

// A position is the index of the next view plus one, so that null means the end.
POSITION CDocument::GetFirstViewPosition() const
{
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(1));
}

CView* CDocument::GetNextView(POSITION& pos) const
{
    const auto index = reinterpret_cast<std::uintptr_t>(pos) - 1;
    CView* view = index < m_views.size() ? m_views[index] : nullptr;
    pos = index + 1 < m_views.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return view;
}
